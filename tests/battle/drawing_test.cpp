// What a battle asks of the GPU: the still ground under it is one opaque layer, which hides whatever it
// covers, the control deck's still panel and frames are one layer over it, with the buy button's slab above
// them one more, and all else merges into few batches. Drawn by Qt's own renderer, on a graphics backend that
// draws nothing, so that no display is needed.
#include <set>

#include <QQuickItem>
#include <QQuickWindow>

#include "engine/qt/item_view.h"
#include "engine/qt/render_tally.h"
#include "tests/support/battle_fixture.h"

namespace pipfort {
namespace {

using enum DiceType;

class DrawingTest : public BattleFixture, public testing::WithParamInterface<GameMode> {
protected:
    static void SetUpTestSuite() {
        RenderTally::Ask();
        qputenv("QSG_RENDER_LOOP", "basic");
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        QQuickWindow::setSceneGraphBackend("rhi");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Null);
    }

    DrawingTest() : BattleFixture(MobSource::Mock, true) {}

    // Both boards full, as late in a battle.
    void FillBoards() {
        const DiceType deck[] = {fire, air, electric, metal, ice};
        for (const bool isPlayer : {true, false}) {
            for (int slot = 0; slot < 15; ++slot) Put(deck[slot % 5], 1 + slot % 7, slot, isPlayer);
        }
    }
};

TEST_P(DrawingTest, TheGroundIsOneOpaqueLayerAndTheBoardsSlotTilesDrawTogether) {
    match->mode = GetParam();
    RenderTally tally;
    Start();
    FillBoards();
    Seconds(0.2);
    // The window's renderer draws every frame; a layer's own draws only when what is in it changes.
    const auto layers = [&] {
        const std::string window = tally.Frames().back().renderer;
        std::vector<DrawnFrame> frames;
        std::ranges::copy_if(tally.Frames(), std::back_inserter(frames),
                             [&](const DrawnFrame& frame) { return frame.renderer != window; });
        return frames;
    };
    ASSERT_FALSE(layers().empty());
    std::set<std::string> renderers;
    for (const DrawnFrame& frame : layers()) renderers.insert(frame.renderer);
    EXPECT_EQ(renderers.size(), 3U)
        << "the ground, the deck's panel with its controls' frames, and the buy button's slab above them";
    // Above the tops of the deck's other frames, the deck's pictures reach no wider than the buy button's
    // slab, which alone rises there.
    const auto area = [](const char* name) {
        const QQuickItem& item = static_cast<const ItemView*>(Find(name)->GetView())->Item();
        return item.mapRectToScene(QRectF({}, item.size()));
    };
    const QRectF slab = area("GetDiceButton");
    const qreal frames = area("EmoteButton").top();
    ASSERT_LT(slab.top(), frames - 20);
    int pictures = 0;
    const auto check = [&](const QQuickItem& item, auto& self) -> void {
        if (!item.isVisible()) return;
        const QObject* layer = item.property("layer").value<QObject*>();
        if ((layer && layer->property("enabled").toBool()) || item.inherits("QQuickShaderEffectSource")) {
            const QRectF drawn = item.mapRectToScene(QRectF({}, item.size()));
            // The ground's picture lies under all of the battle.
            if (drawn.top() > 0) {
                ++pictures;
                if (drawn.top() < frames - 1) {
                    EXPECT_GE(drawn.left(), slab.left() - 2);
                    EXPECT_LE(drawn.right(), slab.right() + 2);
                }
            }
        }
        for (const QQuickItem* child : item.childItems()) self(*child, self);
    };
    check(*static_cast<const ItemView*>(Find("GetDiceButton")->GetView())->Item().window()->contentItem(),
          check);
    EXPECT_GE(pictures, 2);
    // The meadow's tufts, and each board's fifteen tiles with their marks.
    EXPECT_TRUE(std::ranges::any_of(layers(), [](const DrawnFrame& frame) {
        return std::ranges::count_if(frame.mergedNodes, [](int nodes) { return nodes >= 30; }) >= 3;
    }));

    tally.Clear();
    for (int frame = 0; frame < 5; ++frame) {
        Seconds(0.1);
        window.Picture();
    }
    ASSERT_GE(tally.Frames().size(), 5U);
    EXPECT_TRUE(layers().empty())
        << "nothing in the ground or the deck's frames changes while the battle goes on";
    for (const DrawnFrame& frame : tally.Frames()) {
        EXPECT_GE(frame.opaque, 1) << "the ground is blended";
        EXPECT_EQ(frame.unmerged, 0);
    }
}

// Qt cuts a rounded rectangle into thin slivers, each of which shades every 4 x 4 block of pixels that it
// crosses, so that one drawn every frame over the battle shades several times what it covers.
TEST_P(DrawingTest, WhatIsReadOverTheBattleIsDrawnInPicturesRatherThanRoundedRectangles) {
    match->mode = GetParam();
    Start();
    FillBoards();
    Seconds(0.2);
    const auto rectangles = [](const QQuickItem& item, auto& self) -> int {
        if (!item.isVisible()) return 0;
        int count = item.inherits("QQuickRectangle") ? 1 : 0;
        for (const QQuickItem* child : item.childItems()) count += self(*child, self);
        return count;
    };
    int shown = 0;
    for (const char* name : {"OpponentLives", "UserLives", "SharedLives", "PvPClock", "PvEClock",
                             "OpponentPlate", "OpponentPowerUp0", "PowerUp0"}) {
        const Object* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        const QQuickItem& item = static_cast<const ItemView*>(object->GetView())->Item();
        shown += item.isVisible();
        EXPECT_EQ(rectangles(item, rectangles), 0) << name;
    }
    EXPECT_GE(shown, 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawingTest, testing::Values(GameMode::PvP, GameMode::PvE),
                         [](const auto& info) {
                             return std::string(info.param == GameMode::PvP ? "Duel" : "Coop");
                         });

}  // namespace
}  // namespace pipfort
