// Items that fly: a move or scale only changes how the item is drawn, with all inside it, and it is drawn in
// its place whatever its turn. A change by QML, or a transform of its own, makes it move as any item does.
#include <functional>

#include <QImage>
#include <QTemporaryDir>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/qt/engine_bridge.h"
#include "engine/qt/item_view.h"
#include "engine/qt/offscreen_window.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

constexpr float kSide = 80;

class FliersTest : public testing::Test {
protected:
    FliersTest() {
        QImage red(64, 64, QImage::Format_ARGB32);
        red.fill(Qt::red);
        red.save(_folder.filePath("red.png"));
        WriteFileAtomically(_folder.filePath("Picture.qml").toStdString(),
                            fmt::format("import QtQuick\nimport Pipfort.Engine\n"
                                        "FlyingImage {{ width: {0}; height: {0}; source: \"red.png\" }}",
                                        kSide));
        // The red square sits in the middle of the group.
        WriteFileAtomically(_folder.filePath("Group.qml").toStdString(), fmt::format(R"(
import QtQuick
import Pipfort.Engine
FlyingItem {{
    property real drift: 0
    property bool blocksPointer: true
    width: {0}
    height: {0}
    transform: drift ? [shift] : []
    Translate {{ id: shift; x: drift }}
    Rectangle {{ x: {0} / 4; y: {0} / 4; width: {0} / 2; height: {0} / 2; color: "red" }}
}}
)",
                                                                                     kSide));
        WriteFileAtomically(_folder.filePath("Pooled.qml").toStdString(), fmt::format(R"(
import QtQuick
import Pipfort.Engine
FlyingItem {{
    property int shown: 0
    property bool blocksPointer: true
    pooled: true
    width: {0}
    height: {0}
    onParkedChanged: if (!parked) ++shown
    Rectangle {{ width: {0}; height: {0}; color: "red" }}
}}
)",
                                                                                      kSide));
        // Drawn at half size, as the window is half as wide as the canvas.
        WriteFileAtomically(
            _folder.filePath("Orb.qml").toStdString(),
            "import Pipfort.Engine\nDecal { width: 80; sprite: \"combat/orb\"; tint: \"red\" }");
        WriteFileAtomically(
            _folder.filePath("Blizzard.qml").toStdString(),
            "import Pipfort.Engine\nDecal { height: 120; sprite: \"combat/blizzard\"; resolution: 4 }");
        WriteFileAtomically(_folder.filePath("Pool.qml").toStdString(),
                            "import Pipfort.Engine\nDecal { width: 80; sprite: \"pips/dot\"; tint: \"red\"; "
                            "heaped: true }");
        WriteFileAtomically(_folder.filePath("Square.qml").toStdString(),
                            "import Pipfort.Engine\nDecal { height: 180; sprite: \"combat/orb\" }");
        Make("Picture");
    }

    std::string Read(const char* property) const {
        const ViewValue value = _picture->GetView()->Get(property);
        return std::holds_alternative<float>(value) ? fmt::format("{}", std::get<float>(value))
                                                    : std::get<std::string>(value);
    }

    void Make(const char* name) {
        if (_picture) _picture->Destroy();
        _picture = &Object::Instantiate({{}, _folder.filePath(name).toStdString()});
    }

    struct Drawn {
        int pixels = 0;
        Vec2 middle;
        // Across and up.
        Vec2 size;
    };

    // The red pixels, and their middle and extent in canvas units.
    Drawn Look() {
        _engine.RunFrame();
        _window.Settle();
        const QImage picture = _window.Picture();
        Drawn drawn;
        Vec2 sum;
        Vec2 least{1e9f, 1e9f};
        Vec2 most{-1e9f, -1e9f};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                if (pixel.red() < 200 || pixel.green() > 60 || pixel.blue() > 60) continue;
                ++drawn.pixels;
                const Vec2 at{static_cast<float>(x), static_cast<float>(y)};
                sum += at;
                least = {std::min(least.x, at.x), std::min(least.y, at.y)};
                most = {std::max(most.x, at.x), std::max(most.y, at.y)};
            }
        }
        if (drawn.pixels == 0) return drawn;
        const Vec2 pixel = sum / static_cast<float>(drawn.pixels);
        const Vec2 origin = _window.ToPixels({});
        const float unitsPerPixel = 1000 / (_window.ToPixels({1000, 0}).x - origin.x);
        drawn.middle = Vec2{pixel.x - origin.x, origin.y - pixel.y} * unitsPerPixel;
        drawn.size = (most - least + Vec2{1, 1}) * unitsPerPixel;
        return drawn;
    }

    void ExpectDrawnAt(Vec2 where, float tolerance = 3) {
        const Drawn drawn = Look();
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
    SteppedClock _clock;
    OffscreenWindow _window;
    Engine _engine{{.clock = _clock, .views = &_window.Views()}};
    Object* _picture = nullptr;
};

TEST_F(FliersTest, IsDrawnWhereItWasMovedTurnedAndScaled) {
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
    EXPECT_NEAR(Look().pixels, whole / 4, whole / 20);
    _picture->SetLocalPosition({-120, 60});
    ExpectDrawnAt({-120, 60});
    _picture->SetRotation(30);
    ExpectDrawnAt({-120, 60});

    // Stretched along its own axes, then turned upright.
    _picture->SetRotationAndScale(90, {2, 0.5f});
    ExpectDrawnAt({-120, 60});
    const Drawn stretched = Look();
    EXPECT_NEAR(stretched.size.x, kSide / 2, 3);
    EXPECT_NEAR(stretched.size.y, kSide * 2, 3);
    EXPECT_NEAR(stretched.pixels, whole, whole / 10);
}

TEST_F(FliersTest, GroupsFlyWithWhatTheyHold) {
    Make("Group");
    _picture->SetLocalPosition({});
    ExpectDrawnAt({});
    _picture->SetLocalPosition({-150, 200});
    ExpectDrawnAt({-150, 200});
    // Hit where it is drawn, not where its item is.
    EXPECT_EQ(_window.HitTest({-150, 200}), _picture);
    EXPECT_EQ(_window.HitTest({}), nullptr);
    EXPECT_EQ(_window.HitTest({-90, 200}), nullptr);

    const int small = Look().pixels;
    _picture->SetScale(2);
    ExpectDrawnAt({-150, 200});
    EXPECT_NEAR(Look().pixels, small * 4, small / 5);
    EXPECT_EQ(_window.HitTest({-90, 200}), _picture);
    EXPECT_NEAR(_picture->Bounds().Size().x, kSide * 2, 1);
    EXPECT_FLOAT_EQ(std::get<float>(_picture->GetView()->Get("scale")), 1);

    // A scale by QML puts the drawing back at the item's.
    _picture->GetView()->Set("scale", 0.5f);
    EXPECT_NEAR(Look().pixels, small / 4, small / 20);
}

TEST_F(FliersTest, MovesForRealWhenMovedByQmlOrWithATransform) {
    Vec2 start;
    for (const char* name : {"Picture", "Group"}) {
        SCOPED_TRACE(name);
        Make(name);
        _picture->GetView()->Set("x", 300.0f);
        _picture->GetView()->Set("y", 400.0f);
        start = _picture->GetView()->LocalPosition();
        ExpectDrawnAt(start);
        _picture->SetLocalPosition(start + Vec2{100, 100});
        _picture->SetRotationAndScale(90, {2, 1});
        ExpectDrawnAt(start + Vec2{100, 100});
        const Vec2 upright = Look().size;
        EXPECT_GT(upright.y, upright.x * 3 / 2);

        // QML moves the item, and the drawing goes where the item is, still turned and stretched.
        for (const float x : {250.0f, 240.0f}) {
            _picture->GetView()->Set("x", x);
            ExpectDrawnAt(start + Vec2{x - 300, 0});
            EXPECT_NEAR(Look().size.x, upright.x, 2);
            EXPECT_NEAR(Look().size.y, upright.y, 2);
        }
    }

    // With a transform of its own, the group is drawn as its item is: in its place, drifted to the right,
    // and neither turned nor stretched.
    _picture->Set("drift", 10.0f);
    _picture->SetLocalPosition(start + Vec2{-80, 40});
    _picture->SetRotationAndScale(0, {1, 1});
    const Drawn drawn = Look();
    EXPECT_NEAR(drawn.middle.x, start.x - 70, 3);
    EXPECT_NEAR(drawn.middle.y, start.y + 40, 3);
    EXPECT_NEAR(drawn.size.x, kSide / 2, 2);
    EXPECT_NEAR(drawn.size.y, kSide / 2, 2);
    EXPECT_FLOAT_EQ(std::get<float>(_picture->GetView()->Get("x")), 220);
    EXPECT_FLOAT_EQ(std::get<float>(_picture->GetView()->Get("y")), 360);
}

// A pooled flier that is hidden or wholly clear is parked: its nodes stay with the renderer, but it is drawn
// nowhere, takes no input and counts as not drawn. QML learns of it from `parked`, as its `visible` stays.
TEST_F(FliersTest, PooledFliersArePutAwayWhenHiddenOrClear) {
    Make("Pooled");
    const Vec2 place{100, -150};
    _picture->SetLocalPosition(place);
    const int whole = Look().pixels;
    ASSERT_GT(whole, 0);
    ASSERT_EQ(_window.HitTest(place), _picture);

    struct Case {
        const char* name;
        std::function<void(Object&, bool)> putAway;
    };
    const Case cases[] = {
        {"hidden", [](Object& object, bool away) { object.SetActive(!away); }},
        {"clear", [](Object& object, bool away) { object.SetAlpha(away ? 0.0f : 1.0f); }},
        {"all but clear", [](Object& object, bool away) { object.SetAlpha(away ? 0.001f : 1.0f); }},
    };
    int shown = std::get<int>(_picture->GetView()->Get("shown"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.putAway(*_picture, true);
        EXPECT_EQ(Look().pixels, 0);
        EXPECT_EQ(_window.HitTest(place), nullptr);
        EXPECT_FALSE(_picture->IsDrawn());
        EXPECT_TRUE(std::get<bool>(_picture->GetView()->Get("visible")));
        EXPECT_TRUE(std::get<bool>(_picture->GetView()->Get("parked")));

        // It may move, turn and shrink while put away, and is drawn as it has gone.
        _picture->SetLocalPosition(-place);
        _picture->SetRotationAndScale(90, {0.5f, 0.5f});
        test.putAway(*_picture, false);
        EXPECT_EQ(std::get<int>(_picture->GetView()->Get("shown")), ++shown);
        ExpectDrawnAt(-place);
        EXPECT_NEAR(Look().pixels, whole / 4, whole / 20);
        EXPECT_EQ(_window.HitTest(-place), _picture);
        EXPECT_TRUE(_picture->IsDrawn());
        EXPECT_FLOAT_EQ(_picture->Alpha(), 1);
        _picture->SetRotationAndScale(0, {1, 1});
        _picture->SetLocalPosition(place);
        EXPECT_EQ(Look().pixels, whole);
    }
    _picture->SetAlpha(0);
    EXPECT_FLOAT_EQ(_picture->Alpha(), 0);
}

// Of a heap of decals, one that older ones cover but for a thin rim is not drawn, until they go or it moves.
TEST_F(FliersTest, HeapedDecalsThatOlderOnesCoverAreNotDrawn) {
    _picture->Destroy();
    _picture = nullptr;
    const auto pool = [&](Vec2 place) {
        Object& object = Object::Instantiate({{}, _folder.filePath("Pool").toStdString()});
        object.SetLocalPosition(place);
        return &object;
    };
    Object* oldest = pool({});
    const int one = Look().pixels;
    ASSERT_GT(one, 0);
    // Were it drawn, its outline would cross the oldest's face.
    Object* over = pool({6, 0});
    EXPECT_EQ(Look().pixels, one);
    // Half of it shows.
    pool({40, 0});
    const int two = Look().pixels;
    EXPECT_GT(two, one * 5 / 4);

    // Moved out from under the others, it is drawn, and put back it is not.
    over->SetLocalPosition({0, 300});
    EXPECT_NEAR(Look().pixels, two + one, one / 20);
    over->SetLocalPosition({-4, 2});
    EXPECT_EQ(Look().pixels, two);
    // It shows when the oldest goes.
    oldest->Destroy();
    EXPECT_NEAR(Look().pixels, two, one / 10);
    // Nor is a decal that is not heaped left out.
    Object* unheaped = pool({-4, 2});
    unheaped->GetView()->Set("heaped", false);
    EXPECT_NE(Look().pixels, two);
}

// A decal's sprite is drawn for the size at which it is shown. It is as tall as it is wide until its height
// is set, and then keeps that height.
TEST_F(FliersTest, DecalsAskForTheirSpriteAtTheSizeTheyAreShown) {
    Make("Orb");
    EXPECT_EQ(Read("height"), "80");
    EXPECT_EQ(Read("source"), "image://art/combat/orb,40,40,ffff0000,0");
    _picture->GetView()->Set("width", 120.0f);
    EXPECT_EQ(Read("height"), "120");
    EXPECT_EQ(Read("source"), "image://art/combat/orb,60,60,ffff0000,0");
    _picture->GetView()->Set("tint", Color{1, 1, 1, 1});
    EXPECT_EQ(Read("source"), "image://art/combat/orb,60,60,ffffffff,0");
    _picture->GetView()->Set("sprite", std::string("combat/spark"));
    EXPECT_EQ(Read("source"), "image://art/combat/spark,60,60,ffffffff,0");
    _picture->GetView()->Set("height", 40.0f);
    _picture->GetView()->Set("width", 160.0f);
    EXPECT_EQ(Read("height"), "40");
    EXPECT_EQ(Read("source"), "image://art/combat/spark,80,20,ffffffff,0");

    Make("Blizzard");
    EXPECT_EQ(Read("width"), "180");
    EXPECT_EQ(Read("height"), "120");
    EXPECT_EQ(Read("source"), "image://art/combat/blizzard,360,240,ffffffff,0");
    _picture->GetView()->Set("width", 200.0f);
    EXPECT_EQ(Read("height"), "120");
    // Drawn anew when the window's pixels change.
    EngineBridge& bridge = *EngineBridge::Of(ItemView::Of(*_picture)->Item());
    bridge.SetCanvas(bridge.property("canvasHeight").toReal(), 1);
    EXPECT_EQ(Read("source"), "image://art/combat/blizzard,800,480,ffffffff,0");
    // Nothing to draw.
    _picture->GetView()->Set("sprite", std::string());
    EXPECT_EQ(Read("source"), "");

    // A height that was set stays, even when it was what following the width gave.
    Make("Square");
    _picture->GetView()->Set("width", 100.0f);
    EXPECT_EQ(Read("height"), "180");
}

}  // namespace
}  // namespace pipfort
