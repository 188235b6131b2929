// The numbers that float up from hits, and the pool that they come from.
#include <set>

#include <fmt/format.h>

#include "popups/battle/info_popup.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

using FloatingNumbers = BattleFixture;

TEST_F(FloatingNumbers, ThePoolHandsOutEachFreeNumberOnceAndTakesItBackWhenItEnds) {
    Start();
    InfoPopupPoolingObjects& pool = *View().InfoPopupPoolingObjects;
    std::vector<Ref<InfoPopup>> shown;
    for (int i = 0; i < pool.amountOfObjects; ++i) {
        State().InfoPopup("", static_cast<float>(i), 40, {}, kWhite, false);
    }
    for (const Ref<InfoPopup>& popup : pool.pooledObjects) {
        ASSERT_TRUE(popup->IsActiveSelf());
        shown.push_back(popup);
    }
    EXPECT_FALSE(pool.HasFree());
    EXPECT_EQ(pool.GetPooledObject("1"), nullptr);

    // A number that has faded is free again, and one that showed the same text comes first.
    Seconds(2);
    EXPECT_TRUE(pool.HasFree());
    const Ref<InfoPopup> seven = pool.GetPooledObject("7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->ShownText(), "7");
    const Ref<InfoPopup> another = pool.GetPooledObject("7");
    EXPECT_NE(another, seven);

    // Each comes out once, until it is shown and ends again.
    std::set<const InfoPopup*> handedOut = {seven.Get(), another.Get()};
    while (const Ref<InfoPopup> popup = pool.GetPooledObject("x")) {
        popup->SetActive(true);
        EXPECT_TRUE(handedOut.insert(popup.Get()).second);
    }
    EXPECT_EQ(handedOut.size(), shown.size());
}

// Of a number that has risen, in canvas units: its text is written from 90 above where it is put, and it
// rises 100. A letter of its face is at most half its font size wide.
struct Extent {
    float left, right, bottom, top;

    explicit Extent(const InfoPopup& popup, float fontSize) {
        const Vec2 place = popup.Owner().Position();
        const float half = 0.25f * fontSize * static_cast<float>(popup.ShownText().size());
        left = place.x - half;
        right = place.x + half;
        top = place.y + 190;
        bottom = top - fontSize;
    }
    bool Overlaps(const Extent& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

using SpreadNumbers = MobFixture;

// A burst of hits on one mob, at the screen's edges and in the middle: on the duel lanes' starts and ends,
// and halfway, where the lanes cross the field.
TEST_F(SpreadNumbers, ABurstOfHitsOnOneMobSpreadsOutAndStaysWholeOnTheScreen) {
    constexpr float kFontSize = 40;
    // Its mobs have more than 25,000 hit points.
    constexpr int kWave = 1000;
    Begin();
    for (const auto& [distance, isPlayer] :
         {std::pair{0.2f, true}, {0.2f, false}, {6.0f, true}, {11.8f, true}, {11.8f, false}}) {
        SCOPED_TRACE(fmt::format("at {} on the {} lane", distance, isPlayer ? "own" : "other"));
        Mob& mob = Spawn(1, distance, isPlayer, kWave);
        for (int hit = 0; hit < 8; ++hit) GameController::OnDamage(2186, false, mob);
        Seconds(0);

        std::vector<Extent> shown;
        for (const Ref<InfoPopup>& popup : View().InfoPopupPoolingObjects->pooledObjects) {
            if (!popup->IsActiveSelf()) continue;
            const Extent extent(*popup, kFontSize);
            EXPECT_GE(extent.left, -kCanvasWidth / 2);
            EXPECT_LE(extent.right, kCanvasWidth / 2);
            EXPECT_LE(extent.top, kCanvasHeight / 2);
            for (const Extent& other : shown) EXPECT_FALSE(extent.Overlaps(other));
            shown.push_back(extent);
        }
        EXPECT_EQ(shown.size(), 8U);
        mob.Despawn();
        // Until those numbers have faded.
        Seconds(2);
    }
}

}  // namespace
}  // namespace pipfort
