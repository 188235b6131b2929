// The numbers over the mobs: where floating numbers may stand, and which health labels show in a crowd.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "mobs/hp_labels.h"
#include "mobs/number_places.h"
#include "popups/battle/info_popup.h"
#include "tests/support/mob_fixture.h"

namespace pipfort {
namespace {

bool Overlap(const Rect& one, const Rect& other) {
    return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y &&
           other.min.y < one.max.y;
}

// What a number put at `place` covers from its start until it comes to rest.
Rect Flight(Vec2 place, std::size_t letters, float fontSize) {
    const Rect start = InfoPopup::LetterArea(place, letters, fontSize);
    return {start.min, start.max + InfoPopup::kRise};
}

Rect Around(Vec2 middle, Vec2 size) {
    return {middle - size / 2, middle + size / 2};
}

// The screen, the player's board and the lives over it, as in a duel: the gap between them is a little
// lower than a hit's rise.
struct Places : testing::Test {
    const Rect board = Around({0, -270}, {808, 496});
    const Rect bar = Around({0, 130}, {906, 68});
    const NumberField field{Around({0, 0}, {1080, 1920}), {board}, {bar}};
    NumberPlaces places;

    std::optional<Vec2> Take(Vec2 mob, double now = 0, std::size_t letters = 4, float fontSize = 40) {
        return places.Take(mob, letters, fontSize, field, now);
    }
    // On the screen, and off the bar and the board but for the board's rim and the edge of its dice.
    bool IsClear(const Rect& flight) const {
        return field.screen.Contains(flight) &&
               !Overlap(flight, Around(bar.Center(), bar.Size() - Vec2{4, 4})) &&
               !Overlap(flight, Around(board.Center(), board.Size() - Vec2{40, 40}));
    }
};

TEST_F(Places, EachNumberIsNearItsMobOnTheScreenAndOffTheBoardAndTheBar) {
    struct Case {
        const char* where;
        Vec2 mob;
        float fontSize;
    };
    const Case cases[] = {
        {"in the open", {0, 500}, 40},
        {"beside the board", {-465, -300}, 40},
        {"at the screen's edge", {-520, 500}, 40},
        {"at the top of a lane", {465, 820}, 40},
        {"between the board and the bar", {0, 42}, 40},
        {"a critical hit there", {0, 42}, 50},
    };
    for (const auto& [where, mob, fontSize] : cases) {
        SCOPED_TRACE(where);
        places = {};
        const std::optional<Vec2> place = Take(mob, 0, 4, fontSize);
        ASSERT_TRUE(place);
        EXPECT_TRUE(IsClear(Flight(*place, 4, fontSize)));
        // It starts on the mob or beside it, and comes to rest over it.
        const Vec2 start = InfoPopup::LetterArea(*place, 4, fontSize).Center();
        EXPECT_LE(std::abs(start.x - mob.x), 0.6f * fontSize * 4 + 0.3f * fontSize);
        EXPECT_LE(std::abs(start.y - mob.y), 64);
    }
}

// Two numbers side by side are a space apart, so that they read as two.
TEST_F(Places, AMobUnderHeavyFireShowsAFewNumbersAtATimeAndNoneOverAnother) {
    const Vec2 mob{0, 500};
    std::vector<Rect> flights;
    for (int hit = 0; hit < 30; ++hit) {
        if (const std::optional<Vec2> place = Take(mob)) flights.push_back(Flight(*place, 4, 40));
    }
    EXPECT_THAT(flights.size(), testing::AllOf(testing::Ge(2U), testing::Le(4U)));
    for (std::size_t i = 0; i < flights.size(); ++i) {
        const Rect spaced = Around(flights[i].Center(), flights[i].Size() + Vec2{12, 12});
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(spaced, Around(flights[j].Center(), flights[j].Size() + Vec2{12, 12})))
                << i << " and " << j;
        }
    }

    // While those can be read, there is no room; once they have faded, the first place is free again.
    EXPECT_FALSE(Take(mob, InfoPopup::kReadSeconds - 0.01));
    const std::optional<Vec2> again = Take(mob, InfoPopup::kReadSeconds);
    ASSERT_TRUE(again);
    EXPECT_TRUE(Flight(*again, 4, 40).min == flights.front().min);
}

TEST_F(Places, NumbersOfACrowdOnALaneBesideTheBoardStayApart) {
    std::vector<Rect> flights;
    for (int round = 0; round < 3; ++round) {
        for (float y = -500; y < -100; y += 40) {
            if (const std::optional<Vec2> place = Take({-465, y})) flights.push_back(Flight(*place, 4, 40));
        }
    }
    // Fewer than the ten mobs, and more than one.
    EXPECT_THAT(flights.size(), testing::AllOf(testing::Gt(1U), testing::Lt(10U)));
    for (std::size_t i = 0; i < flights.size(); ++i) {
        EXPECT_TRUE(IsClear(flights[i]));
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(Overlap(flights[i], flights[j])) << i << " and " << j;
    }
}

TEST_F(Places, AMobUnderABarWithNoRoomToRiseShowsNone) {
    EXPECT_FALSE(Take({0, 130}));
    EXPECT_EQ(places.TakenCount(), 0U);
}

// Labels of 96 by 32 from the front, `x` apart along a lane.
std::vector<HpLabel> Row(std::initializer_list<float> xs) {
    std::vector<HpLabel> labels;
    for (const float x : xs) labels.push_back({Around({x, 0}, {96, 32}), Around({x, 80}, {72, 36})});
    return labels;
}

std::string Shown(const std::vector<HpLabel>& labels) {
    std::string shown;
    for (const HpLabel& label : labels) shown += label.shown ? 'o' : '-';
    return shown;
}

TEST(HpLabels, OfLabelsThatWouldRunTogetherTheFrontOneShowsAndThoseBehindItAreHidden) {
    struct Case {
        const char* what;
        std::initializer_list<float> xs;
        const char* shown;
    };
    const Case cases[] = {
        {"far apart", {0, -200, -400}, "ooo"},
        {"bunched", {0, -30, -60, -90}, "o---"},
        {"touching", {0, -98}, "o-"},
        {"one behind a hidden one", {0, -60, -120}, "o-o"},
        {"level", {0, 0}, "o-"},
    };
    for (const auto& [what, xs, shown] : cases) {
        std::vector<HpLabel> labels = Row(xs);
        SpaceHpLabels(labels);
        EXPECT_EQ(Shown(labels), shown) << what;
    }
}

TEST(HpLabels, AHiddenLabelWaitsForRoomToShowAgainAndAShownOneStays) {
    // 106 apart: clear by 10, which keeps a label that shows, but is too little for a hidden one.
    std::vector<HpLabel> labels = Row({0, -106});
    SpaceHpLabels(labels);
    EXPECT_EQ(Shown(labels), "oo");
    labels[1].shown = false;
    SpaceHpLabels(labels);
    EXPECT_EQ(Shown(labels), "o-");
    labels = Row({0, -110});
    labels[1].shown = false;
    SpaceHpLabels(labels);
    EXPECT_EQ(Shown(labels), "oo");
}

TEST(HpLabels, ALabelUnderThePictureOfAMobAheadIsHidden) {
    // On a lane that runs down, the mob ahead is below, and its head is drawn over the label behind it.
    std::vector<HpLabel> labels = Row({0, 0});
    labels[1].area = Around({0, 100}, {96, 32});
    SpaceHpLabels(labels);
    EXPECT_EQ(Shown(labels), "o-");
    labels[1].area = Around({0, 160}, {96, 32});
    labels[1].shown = true;
    SpaceHpLabels(labels);
    EXPECT_EQ(Shown(labels), "oo");
}

using CrowdedLabels = MobFixture;

TEST_F(CrowdedLabels, OfTwoMobsTogetherTheOneAheadShowsItsLabelUntilTheyPart) {
    Begin();
    Mob& behind = Spawn(1, 3);
    Mob& ahead = Spawn(1, 3.1f);
    Mob& alone = Spawn(1, 5);
    GameController::OnDamage(30, false, behind);
    Seconds(0.2);
    EXPECT_TRUE(ahead.IsHpLabelShown());
    EXPECT_TRUE(alone.IsHpLabelShown());
    EXPECT_FALSE(behind.IsHpLabelShown());

    // Apart again, the label shows the health that it missed while it was hidden: 70 is a digit shorter.
    behind.splineWalker.currentDistance = 2;
    Seconds(0.2);
    EXPECT_TRUE(behind.IsHpLabelShown());
    EXPECT_TRUE(ahead.IsHpLabelShown());
    EXPECT_LT(behind.HpLabelArea({}).Size().x, ahead.HpLabelArea({}).Size().x);
}

}  // namespace
}  // namespace pipfort
