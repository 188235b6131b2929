// The numbers that float up from hits, and the pool that they come from.
#include <set>

#include <fmt/format.h>

#include "battle/field_layout.h"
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

bool Overlap(const Rect& one, const Rect& other, float margin = 0) {
    return one.min.x < other.max.x - margin && other.min.x + margin < one.max.x &&
           one.min.y < other.max.y - margin && other.min.y + margin < one.max.y;
}

// What a hit's number covers from its start until it comes to rest, in canvas units.
Rect Flight(const InfoPopup& popup) {
    constexpr float kFontSize = 40;
    const Rect start = InfoPopup::LetterArea(popup.Owner().Position(), popup.ShownText().size(), kFontSize);
    return {start.min, start.max + InfoPopup::kRise};
}

using SpreadNumbers = MobFixture;

// A burst of hits on one mob, on the duel lanes' outer stretches beside the boards and on their middle
// stretches, between a board and the lives.
TEST_F(SpreadNumbers, ABurstOfHitsOnOneMobShowsAFewNumbersNearItAndOffEveryBoardBarAndNumber) {
    // Its mobs have more than 25,000 hit points.
    constexpr int kWave = 1000;
    Begin();
    std::vector<Rect> covered;
    for (const bool isPlayer : {true, false}) {
        const Vec2 board = field::BoardCenter(isPlayer);
        // Numbers may touch a board's rim.
        const Vec2 inner = field::BoardSize() / 2 - Vec2{20, 20};
        covered.push_back({board - inner, board + inner});
    }
    for (const char* bar : {"OpponentPlate", "OpponentPowerUp0", "OpponentPowerUp4", "OpponentLives",
                            "PvPClock", "UserLives", "ManaPanel", "EmoteButton", "LeaveButton"}) {
        covered.push_back(Find(bar)->Bounds());
    }
    const Rect screen{{-kCanvasWidth / 2, -kCanvasHeight / 2}, {kCanvasWidth / 2, kCanvasHeight / 2}};

    for (const auto& [distance, isPlayer] :
         {std::pair{0.8f, true}, {0.8f, false}, {4.0f, true}, {6.0f, true}, {6.0f, false}, {11.2f, true}}) {
        SCOPED_TRACE(fmt::format("at {} on the {} lane", distance, isPlayer ? "own" : "other"));
        Mob& mob = Spawn(1, distance, isPlayer, kWave);
        // Looked at before they start to rise.
        for (int hit = 0; hit < 12; ++hit) GameController::OnDamage(2186, false, mob);

        std::vector<Rect> shown;
        for (const Ref<InfoPopup>& popup : View().InfoPopupPoolingObjects->pooledObjects) {
            if (!popup->IsActiveSelf()) continue;
            const Rect flight = Flight(*popup);
            EXPECT_TRUE(screen.Contains(flight));
            for (const Rect& area : covered) EXPECT_FALSE(Overlap(flight, area, 2));
            for (const Rect& other : shown) EXPECT_FALSE(Overlap(flight, other));
            // It starts on its mob, or beside it.
            const Vec2 start = flight.Center() - InfoPopup::kRise / 2;
            EXPECT_LT(Distance(start, mob.Owner().Position()), 140);
            shown.push_back(flight);
        }
        EXPECT_GE(shown.size(), 1U);
        EXPECT_LE(shown.size(), 3U);
        mob.Despawn();
        // Until those numbers have faded.
        Seconds(2);
    }
}

}  // namespace
}  // namespace pipfort
