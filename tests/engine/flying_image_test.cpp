// Pictures that fly: a move only shifts where the picture is drawn, and it is drawn there whatever the item's
// turn and scale. A real move of the item, or an item inside it, makes it move as any item does.
#include <QImage>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/qt/offscreen_window.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

// Goes into the template as both width and height. The source image has 64 pixels a side, so the
// item also stretches it.
constexpr float kSide = 80;

class FlyingImageTest : public testing::Test {
protected:
    // The members are built before this body runs, so the engine is already there when the
    // template is instantiated. The image and the template share a temporary folder, which lets
    // the template name its source by file name alone.
    FlyingImageTest() {
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(Qt::red);
        red.save(_folder.filePath("red.png"));
        // fmt turns each doubled brace into a single one, and {0} takes kSide in both places. A
        // single brace added to this QML would be read as a placeholder.
        WriteFileAtomically(_folder.filePath("Picture.qml").toStdString(), fmt::format(R"(
import QtQuick
import Pipfort.Engine
FlyingImage {{
    id: root
    width: {0}
    height: {0}
    source: "red.png"
    property bool withInside: false
    Item {{ parent: root.withInside ? root : null }}
}}
)",
                                                                                       kSide));
        _picture = &Object::Instantiate({{}, _folder.filePath("Picture").toStdString()});
    }

    struct Drawn {
        int pixels = 0;
        Vec2 middle;
    };

    // The red pixels, and their middle in canvas units.
    Drawn Look() {
        // A frame has to run and the window has to settle before the picture is taken, or it would
        // not show the move that the test has just made.
        _engine.RunFrame();
        _window.Settle();
        const QImage picture = _window.Picture();
        Drawn drawn;
        Vec2 sum;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Only nearly pure red counts. An edge pixel half blended with white, about (255,
                // 128, 128), is left out.
                if (pixel.red() < 200 || pixel.green() > 60 || pixel.blue() > 60) continue;
                ++drawn.pixels;
                sum += Vec2{static_cast<float>(x), static_cast<float>(y)};
            }
        }
        if (drawn.pixels == 0) return drawn;
        const Vec2 pixel = sum / static_cast<float>(drawn.pixels);
        const Vec2 origin = _window.ToPixels({});
        // Holds the pixels in 1000 canvas units, not in one. If it is 500, an offset of 75 pixels
        // becomes 75 * (1000 / 500) = 150 units. The y difference is taken the other way round
        // because picture rows grow downwards and canvas y grows upwards.
        const float perUnit = _window.ToPixels({1000, 0}).x - origin.x;
        drawn.middle = Vec2{pixel.x - origin.x, origin.y - pixel.y} * (1000 / perUnit);
        return drawn;
    }

    void ExpectDrawnAt(Vec2 where, float tolerance = 3) {
        const Drawn drawn = Look();
        // Ends this helper when nothing was drawn. The middle would then be zero, which would pass
        // for a picture expected at the origin.
        ASSERT_GT(drawn.pixels, 0);
        EXPECT_NEAR(drawn.middle.x, where.x, tolerance);
        EXPECT_NEAR(drawn.middle.y, where.y, tolerance);
        EXPECT_NEAR(_picture->GetView()->LocalPosition().x, where.x, 0.01);
        EXPECT_NEAR(_picture->GetView()->LocalPosition().y, where.y, 0.01);
        const Rect bounds = _picture->Bounds();
        EXPECT_NEAR((bounds.min.x + bounds.max.x) / 2, where.x, 1);
        EXPECT_NEAR((bounds.min.y + bounds.max.y) / 2, where.y, 1);
    }

    QTemporaryDir _folder;
    // The engine is given the clock and the window's views, so both stand before it here: they are
    // built first and destroyed last.
    SteppedClock _clock;
    OffscreenWindow _window;
    Engine _engine{{.clock = _clock, .views = &_window.Views()}};
    Object* _picture;
};

TEST_F(FlyingImageTest, IsDrawnWhereItWasMovedTurnedAndScaled) {
    _picture->SetLocalPosition({});
    const int whole = Look().pixels;
    ExpectDrawnAt({});
    const double itemX = std::get<float>(_picture->GetView()->Get("x"));

    for (const Vec2 place : {Vec2{150, 100}, Vec2{-200, -50}, Vec2{40, 300}}) {
        _picture->SetLocalPosition(place);
        ExpectDrawnAt(place);
    }
    // The item itself has stayed put.
    EXPECT_EQ(std::get<float>(_picture->GetView()->Get("x")), itemX);

    _picture->SetRotationAndScale(90, {0.5f, 0.5f});
    ExpectDrawnAt({40, 300});
    // Half the scale on both axes leaves a quarter of the area, and the quarter turn changes none
    // of it. For 6400 whole pixels that is 1600, give or take 320.
    EXPECT_NEAR(Look().pixels, whole / 4, whole / 20);
    _picture->SetLocalPosition({-120, 60});
    ExpectDrawnAt({-120, 60});
    _picture->SetRotation(30);
    ExpectDrawnAt({-120, 60});
}

TEST_F(FlyingImageTest, MovesForRealWhenMovedByQmlOrWithItemsInside) {
    _picture->GetView()->Set("x", 300.0f);
    _picture->GetView()->Set("y", 400.0f);
    // Read back rather than worked out, so the test need not know how item coordinates map to the
    // canvas.
    const Vec2 start = _picture->LocalPosition();
    ExpectDrawnAt(start);
    _picture->SetLocalPosition(start + Vec2{100, 100});
    ExpectDrawnAt(start + Vec2{100, 100});

    // QML moves the item, and the picture goes where the item is.
    _picture->GetView()->Set("x", 250.0f);
    // The start was read at x 300, so x 250 lies 50 to its left. The earlier shift of 100 is gone
    // on both axes, although only x was set.
    ExpectDrawnAt(start + Vec2{-50, 0});

    _picture->Set("withInside", true);
    _picture->SetLocalPosition(start + Vec2{-80, 40});
    ExpectDrawnAt(start + Vec2{-80, 40});
    // With an item inside, the move reaches the item's own coordinates: 300 - 80 = 220 across, and
    // 400 - 40 = 360 down, since item y grows downwards.
    EXPECT_FLOAT_EQ(std::get<float>(_picture->GetView()->Get("x")), 220);
    EXPECT_FLOAT_EQ(std::get<float>(_picture->GetView()->Get("y")), 360);
}

}  // namespace
}  // namespace pipfort
