// What flies is drawn together: pictures of one texture that move, turn and scale every frame, alone or in
// groups, and labels on plates among them, reach the GPU as one merged batch. Drawn by Qt's own renderer, on
// a graphics backend that draws nothing, so that no display is needed.
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/qt/fliers.h"
#include "engine/qt/game_window.h"
#include "engine/qt/glyph_text.h"
#include "engine/qt/render_tally.h"

namespace pipfort {
namespace {

constexpr int kFliers = 12;
constexpr int kFrames = 5;

// Six pictures by themselves and six groups that each hold one, all of one texture.
constexpr auto kScene = R"(
import QtQuick
import Pipfort.Engine
Item {{
    width: 400; height: 400
    Repeater {{
        model: {0}
        FlyingImage {{ width: 24; height: 24; source: "{1}" }}
    }}
    Repeater {{
        model: {0}
        FlyingItem {{
            width: 40; height: 40
            Image {{ x: 8; y: 8; width: 24; height: 24; source: "{1}" }}
        }}
    }}
}})";

// Groups of a picture and a label on a plate below it, as a crowd of mobs is drawn.
constexpr auto kLabelledScene = R"(
import QtQuick
import Pipfort.Engine
Item {{
    width: 400; height: 400
    Repeater {{
        model: {0}
        FlyingItem {{
            property alias text: label.text
            width: 40; height: 40
            Image {{ x: 8; width: 24; height: 24; source: "{1}" }}
            GlyphText {{
                id: label
                x: (40 - width) / 2; y: 24
                width: implicitWidth + 8; height: 16
                horizontalAlignment: Qt.AlignHCenter; verticalAlignment: Qt.AlignVCenter
                plateColor: "#203040"; plateRadius: 6
                color: "white"; font.pixelSize: 12
                text: "1234"
            }}
        }}
    }}
}})";

class BatchingTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RenderTally::Ask();
        // As the game has it, with an atlas that takes the sheets of labels.
        GameWindow::ConfigureQt();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The offscreen platform has no OpenGL, and Qt would fall back to its software renderer.
        QQuickWindow::setSceneGraphBackend("rhi");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Null);
        static int count = 1;
        static char name[] = "tests_engine";
        static char* arguments[] = {name, nullptr};
        // Never freed: Qt's own statics do not survive being torn down among the program's.
        [[maybe_unused]] static const auto* application = new QGuiApplication(count, arguments);
        RegisterFliers();
        GlyphText::Register();
    }

    // The scene with that many fliers, all of one picture.
    void Load(const char* scene, int fliers) {
        QImage picture(24, 24, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(200, 40, 40, 180));
        const QString file = _folder.filePath("picture.png");
        picture.save(file);
        QQmlComponent component(&_qml);
        component.setData(
            fmt::format(fmt::runtime(scene), fliers, QUrl::fromLocalFile(file).toString().toStdString())
                .c_str(),
            QUrl::fromLocalFile(_folder.filePath("Scene.qml")));
        _scene.reset(qobject_cast<QQuickItem*>(component.create()));
        if (!_scene) throw std::runtime_error(component.errorString().toStdString());
        _scene->setParentItem(_window.contentItem());
        _window.resize(400, 400);
        QObject::connect(&_window, &QQuickWindow::frameSwapped, [this] { ++_drawn; });
        _window.show();
    }

    std::vector<Flier*> Fliers() const {
        std::vector<Flier*> fliers;
        for (QQuickItem* child : _scene->childItems()) {
            if (auto* flier = dynamic_cast<Flier*>(child)) fliers.push_back(flier);
        }
        return fliers;
    }

    // Each frame moves, turns and scales every flier somewhat, as a battle does.
    void Fly(int frame) {
        int index = 0;
        for (Flier* flier : Fliers()) {
            const double phase = frame * 0.3 + index++;
            flier->MoveTo({200 + 150 * std::sin(phase), 200 + 150 * std::cos(phase * 0.7)});
            flier->TurnTo(frame * 17.0 + index * 5);
            flier->ScaleTo(0.8 + 0.05 * (frame % 4), 0.8 + 0.05 * (frame % 4));
        }
    }

    // Waits for the window to draw a frame, as a grab would draw one with a scene graph of its own.
    void Draw() {
        const int drawn = _drawn;
        _window.update();
        QDeadlineTimer deadline(5000);
        while (_drawn == drawn && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_GT(_drawn, drawn) << "the window drew nothing";
    }

    QTemporaryDir _folder;
    QQmlEngine _qml;
    QQuickWindow _window;
    std::unique_ptr<QQuickItem> _scene;
    int _drawn = 0;
};

TEST_F(BatchingTest, MovingFliersOfOneTextureAreDrawnInOneMergedBatch) {
    Load(kScene, kFliers / 2);
    ASSERT_EQ(Fliers().size(), std::size_t{kFliers});
    Fly(0);
    Draw();
    const RenderTally tally;
    for (int frame = 1; frame <= kFrames; ++frame) {
        Fly(frame);
        Draw();
    }
    ASSERT_EQ(tally.Frames().size(), std::size_t{kFrames});
    for (const DrawnFrame& frame : tally.Frames()) {
        EXPECT_EQ(frame.unmerged, 0);
        EXPECT_EQ(frame.batches, 1);
        EXPECT_EQ(frame.drawCalls, 1);
        // Moving changes no node, so the batches stay as they were built.
        EXPECT_FALSE(frame.isFullRebuild);
    }
}

// Pooled fliers come and go by the dozen in a battle. Parked rather than hidden, they leave the renderer's
// batches as they were built.
TEST_F(BatchingTest, ParkingAndUnparkingFliersRebuildsNoBatches) {
    Load(kScene, kFliers / 2);
    for (Flier* flier : Fliers()) flier->SetPooled(true);
    Fly(0);
    Draw();
    const RenderTally tally;
    for (int frame = 1; frame <= kFrames; ++frame) {
        int index = 0;
        for (Flier* flier : Fliers()) flier->Park((index++ + frame) % 3 == 0);
        Fly(frame);
        Draw();
    }
    ASSERT_EQ(tally.Frames().size(), std::size_t{kFrames});
    for (const DrawnFrame& frame : tally.Frames()) {
        EXPECT_EQ(frame.batches, 1);
        EXPECT_FALSE(frame.isFullRebuild);
    }
}

// A label with its plate is one picture, so that a moving crowd has few to place, and it draws with the
// pictures around it, also while its numbers grow and shrink.
TEST_F(BatchingTest, LabelsOnPlatesAreOnePictureEachAndDrawWithThePictures) {
    Load(kLabelledScene, kFliers);
    ASSERT_EQ(Fliers().size(), std::size_t{kFliers});
    Fly(0);
    Draw();
    const RenderTally tally;
    for (int frame = 1; frame <= kFrames; ++frame) {
        int index = 0;
        for (QQuickItem* child : _scene->childItems()) {
            if (dynamic_cast<Flier*>(child))
                child->setProperty("text", QString::number((frame + index++) % 2 ? 7 : 12345));
        }
        Fly(frame);
        Draw();
    }
    ASSERT_EQ(tally.Frames().size(), std::size_t{kFrames});
    for (const DrawnFrame& frame : tally.Frames()) {
        EXPECT_EQ(frame.batches, 1);
        EXPECT_EQ(frame.drawCalls, 1);
        EXPECT_EQ(frame.mergedNodes, std::vector<int>{2 * kFliers});
        EXPECT_FALSE(frame.isFullRebuild);
    }
}

}  // namespace
}  // namespace pipfort
