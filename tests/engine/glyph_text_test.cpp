// Labels drawn from a sheet of letters: they show their text in its colour, at its length, and nothing when
// empty, on a plate with round corners if they have one.
#include <QImage>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/qt/offscreen_window.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

// The template's 400 by 120 around the canvas origin, where the constructor puts the label. The
// three have to change together.
constexpr Rect kLabelArea{{-200, -60}, {200, 60}};

class GlyphTextTest : public testing::Test {
protected:
    // Fill and outline are pure red and pure blue, so that counting pixels can tell them apart.
    // The label starts without text, and each test sets its own.
    GlyphTextTest() {
        WriteFileAtomically(_folder.filePath("Label.qml").toStdString(), R"(
import QtQuick
import Pipfort.Engine
GlyphText {
    width: 400
    height: 120
    color: "#ff0000"
    styleColor: "#0000ff"
    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignVCenter
    font.pixelSize: 60
    font.weight: Font.Black
}
)");
        _label = &Object::Instantiate({{}, _folder.filePath("Label").toStdString()});
        _label->SetLocalPosition({});
    }

    // The red and the blue pixels within the label's area.
    std::pair<int, int> CountColours() {
        _engine.RunFrame();
        _window.Settle();
        const QImage picture = _window.Picture();
        // Canvas y grows upwards and picture rows downwards, so the top left pixel comes from the
        // smallest x and the largest y.
        const Vec2 from = _window.ToPixels({kLabelArea.min.x, kLabelArea.max.y});
        const Vec2 to = _window.ToPixels({kLabelArea.max.x, kLabelArea.min.y});
        int red = 0;
        int blue = 0;
        for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
            for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                // Each comparison adds 0 or 1. A pixel where fill and outline blend fails both, so
                // the two counts never share a pixel.
                red += pixel.red() > 200 && pixel.green() < 60 && pixel.blue() < 60;
                blue += pixel.blue() > 200 && pixel.red() < 60 && pixel.green() < 60;
            }
        }
        return {red, blue};
    }

    // The colour drawn at a point of the canvas, after a frame.
    QColor ColourAt(Vec2 at) {
        _engine.RunFrame();
        _window.Settle();
        const Vec2 pixel = _window.ToPixels(at);
        return _window.Picture().pixelColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    QTemporaryDir _folder;
    SteppedClock _clock;
    // Declared before the engine, which is given its views and so has to be destroyed first.
    OffscreenWindow _window;
    Engine _engine{{.clock = _clock, .views = &_window.Views()}};
    Object* _label;
};

TEST_F(GlyphTextTest, DrawsItsTextFilledAndOutlinedAndMeasuresIt) {
    _label->Set("text", std::string("8"));
    const auto [oneRed, oneBlue] = CountColours();
    EXPECT_GT(oneRed, 50);
    EXPECT_GT(oneBlue, 20);
    const double one = std::get<float>(_label->GetView()->Get("implicitWidth"));

    _label->Set("text", std::string("+888"));
    const auto [fourRed, fourBlue] = CountColours();
    // Three of the four letters are the same 8 as before, so the count should far exceed that of
    // one. The factor of 5 / 2 leaves room for the thinner plus sign, and multiplying first keeps
    // the half: 101 pixels give a bound of 252.
    EXPECT_GT(fourRed, oneRed * 5 / 2);
    EXPECT_GT(fourBlue, oneBlue * 5 / 2);
    EXPECT_GT(std::get<float>(_label->GetView()->Get("implicitWidth")), one * 3.5);

    _label->Set("text", std::string());
    // Empty text has to clear what the last frame drew and bring the measured width back to
    // exactly zero.
    EXPECT_EQ(CountColours(), std::make_pair(0, 0));
    EXPECT_EQ(std::get<float>(_label->GetView()->Get("implicitWidth")), 0);
}

TEST_F(GlyphTextTest, TakesANewColour) {
    _label->Set("text", std::string("42"));
    _label->Set("color", Color{0, 0, 1, 1});
    _label->Set("styleColor", Color{1, 0, 0, 1});
    const auto [red, blue] = CountColours();
    // With the two colours swapped, the fill is blue and the outline red. The fill covers more
    // pixels, so blue has to lead.
    EXPECT_GT(blue, red);
}

TEST_F(GlyphTextTest, DrawsAPlateWithRoundCornersUnderItsLetters) {
    const QColor green(0, 255, 0);
    const Vec2 insideLeftEdge{kLabelArea.min.x + 6, 0};
    // This is (-197, 57). With a radius of 40 the corner's arc is centred on (-160, 20), about 52
    // away, so the plate must not reach this point. The left edge at mid height lies on the
    // straight part of the side and stays covered.
    const Vec2 cornerTip{kLabelArea.min.x + 3, kLabelArea.max.y - 3};
    _label->Set("text", std::string("42"));
    // Checked before there is a plate, so that the green found later can only come from the plate.
    EXPECT_NE(ColourAt(insideLeftEdge), green);

    _label->Set("plateColor", Color{0, 1, 0, 1});
    _label->Set("plateRadius", 40.0f);
    EXPECT_EQ(ColourAt(insideLeftEdge), green);
    EXPECT_NE(ColourAt(cornerTip), green);
    const auto [red, blue] = CountColours();
    // The letters have to lie above the plate, with fill and outline both still to be seen.
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 20);

    // A colour with zero alpha takes the plate away, even with the radius still set.
    _label->Set("plateColor", Color{0, 0, 0, 0});
    EXPECT_NE(ColourAt(insideLeftEdge), green);
}

}  // namespace
}  // namespace pipfort
