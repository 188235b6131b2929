// What needs no scene: the merge table, the stats, the records and the lanes.
#include <gtest/gtest.h>

#include "api/tables/dice_rows.h"
#include "battle/board/merge_actions.h"
#include "battle/board/merge_dictionary.h"
#include "battle/dice/dice_stats.h"
#include "battle/field_layout.h"
#include "battle/records/dice_model.h"
#include "battle/records/match_models.h"
#include "battle/records/user_data_model.h"

namespace pipfort {
namespace {

using enum DiceType;

// Leaves the table row unset, so a test that reads damage or effects has to supply one.
DiceStats Die(DiceType type, int grade, DiceModifiers modifiers = {}) {
    return {.attributes = {type}, .modifiers = modifiers, .grade = grade};
}

// The order within a case matters: castling dropped on a joker swaps, while a joker dropped on
// castling acts as a joker. Most merges need equal grades, but a swap does not, as fire 1 on
// castling 4 shows. Silence on either die forbids the merge, and so does grade 7.
TEST(MergeTable, PicksOneActionForEachDrop) {
    // A typed null, so that it can stand in the same column as the real actions and be compared
    // with them.
    const MergeNode::MergeAction kNothing = nullptr;
    const auto kMerge = MergeActions::DefaultMergeAction;
    const auto kJoker = MergeActions::JokerMergeAction;
    const auto kSupply = MergeActions::SupplyMergeAction;
    const auto kSwap = MergeActions::Swap;
    const struct {
        DiceStats dropped, target;
        MergeNode::MergeAction action;
    } cases[] = {
        {Die(fire, 2), Die(fire, 2), kMerge},
        {Die(fire, 2), Die(fire, 3), kNothing},
        {Die(fire, 2), Die(ice, 2), kNothing},
        {Die(fire, 7), Die(fire, 7), kNothing},
        {Die(fire, 1, {.isSilenced = true}), Die(fire, 1), kNothing},
        {Die(fire, 1), Die(fire, 1, {.isSilenced = true}), kNothing},
        {Die(joker, 1), Die(fire, 1), kJoker},
        {Die(fire, 1), Die(joker, 1), kJoker},
        {Die(joker, 1), Die(fire, 2), kNothing},
        {Die(joker, 1), Die(joker, 1), kMerge},
        {Die(joker, 1), Die(castling, 1), kJoker},
        {Die(castling, 1), Die(joker, 1), kSwap},
        {Die(mimic, 1), Die(joker, 1), kMerge},
        {Die(supply, 1), Die(joker, 1), kSupply},
        {Die(fire, 1), Die(castling, 4), kSwap},
        {Die(castling, 2), Die(castling, 2), kMerge},
        {Die(mimic, 2), Die(castling, 2), kMerge},
        {Die(castling, 2), Die(mimic, 2), kSwap},
        {Die(supply, 3), Die(supply, 3), kSupply},
        {Die(fire, 3), Die(supply, 3), kNothing},
        {Die(supply, 3), Die(fire, 3, {.isSupplied = true}), kNothing},
        {Die(supply, 3), Die(supply, 3, {.isSupplied = true}), kMerge},
        {Die(fire, 3), Die(mimic, 3), kMerge},
        {Die(mimic, 3), Die(fire, 2), kNothing},
    };
    const MergeDictionary table;
    for (const auto& [dropped, target, action] : cases) {
        // No node and a node without an action both count as nothing happening.
        const MergeNode* node = table.Find(dropped, target);
        EXPECT_EQ(node ? node->mergeAction : nullptr, action)
            << DiceTypeName(dropped.attributes.diceType) << dropped.grade << " on "
            << DiceTypeName(target.attributes.diceType) << target.grade;
    }
}

TEST(DiceStats, FollowGradePowerUpAndModifiers) {
    auto row = std::make_shared<ParloTableTowersParamsItem>();
    row->attackBase = 10;
    row->attackPowerup = 5;
    row->speedBase = 1.25f;
    row->speedPowerup = -0.25f;
    row->effect1Base = 5;
    row->effect1Powerup = 1;
    row->effect3 = 0.125f;
    row->effect4 = 0.375f;
    DiceStats stats = Die(fire, 3, {0.5f, 7, 2, 1.25f, 0.5f});
    stats.attributes.towersParams = row;
    stats.powerUp = 2;
    stats.critChanceInited = 5;

    // Level 1 is the base, so level 2 adds one step: 10 + 5 = 15. The first effect follows suit
    // with 5 + 1 = 6.
    EXPECT_EQ(stats.Damage(), 15);
    EXPECT_FLOAT_EQ(stats.AttackSpeed(), 0.1f);
    // The 5 that the die started with plus the 7 from its modifiers.
    EXPECT_EQ(stats.CritChance(), 12);
    // Both values are exact ties in binary, and they round to the even digit: 0.125 to 0.12, and
    // 0.375 to 0.38.
    EXPECT_EQ(stats.Effect3(), 0.12f);
    EXPECT_EQ(stats.Effect4(), 0.38f);
    EXPECT_EQ(stats.Effect1(), 6);
    // The same row read as a light die: the grade now counts too, and 16 fits 5 × 3 + 1.
    stats.attributes.diceType = light;
    EXPECT_EQ(stats.Effect1(), 16);
}

TEST(Records, KeepTheirWireForm) {
    UserDataModel side{25, 30, {}};
    side.userPowerUps.Set(ice, 1);
    side.userPowerUps.Set(fire, 3);
    // Setting ice again overwrites its value but keeps its place, so ice still comes before fire
    // in the JSON.
    side.userPowerUps.Set(ice, 2);
    const std::string json = R"({"userSP":25,"curUserDiceCost":30,"userPowerUps":{"ice":2,"fire":3}})";
    EXPECT_EQ(side.ToJson(), json);
    EXPECT_EQ(UserDataModel::FromJson(json)->ToJson(), json);
    EXPECT_EQ((DiceModel{2, 14, 1, 5.5f, false, true}.ToJson()),
              R"({"grade":2,"pos":14,"powerUp":1,"criticalChance":5.5,"isSummoned":false,"isBot":true})");

    // An unknown key is ignored and an absent one leaves its field empty; neither makes the parse
    // fail.
    EXPECT_FALSE(GameFinishModel::FromJson(R"({"isWin":true,"stranger":1})")->rewards);
    const auto room = RoomDataModel::FromJson(R"({"actionID":"game.join","users":[{"id":-1,"deck":[4,1]}]})");
    EXPECT_EQ(room->actionID, "game.join");
    EXPECT_EQ(room->users.at(0).deck, (std::vector{4, 1}));
}

TEST(Records, RefuseWhatDoesNotFit) {
    // The elements of a braced list must share one type, hence the explicit strings. The last text
    // is well-formed JSON, but it is nested 100000 deep and has to be refused without exhausting
    // the stack.
    for (const std::string& text :
         {std::string(), std::string("[]"), std::string(R"({"userSP":"9"})"),
          std::string(R"({"userSP":1e12})"), std::string(R"({"userPowerUps":{"cheese":1}})"),
          std::string(R"({"userPowerUps":{"ice":6}})"),
          R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"b":1})"}) {
        // Cuts the message short, as the nested text runs to 200000 characters.
        EXPECT_FALSE(UserDataModel::FromJson(text)) << text.substr(0, 40);
    }
}

// Adds up the path through the first `count` points, in world units. `count` may not exceed the
// number of points; 0 or 1 gives 0.
float Length(const std::vector<Vec2>& points, std::size_t count) {
    float length = 0;
    for (std::size_t i = 1; i < count; ++i) length += Distance(points[i - 1], points[i]);
    return length / kCanvasUnitsPerWorldUnit;
}

TEST(Field, LanesAreLongEnoughForEveryShellAndJoinInCoop) {
    for (int lane = 0; lane < field::kLaneCount; ++lane) {
        const auto corners = field::LaneCorners(lane);
        EXPECT_NEAR(Length(corners, corners.size()), 12, 0.4) << lane;
    }
    const auto own = field::LaneCorners(2);
    const auto partner = field::LaneCorners(3);
    // Walks both lanes back from their ends until they differ. The base of that reverse iterator
    // is the first shared corner: with six corners of which the last two are shared, it is index
    // 4, and the length then covers points 0 to 4.
    const auto join = std::mismatch(own.rbegin(), own.rend(), partner.rbegin()).first.base() - own.begin();
    EXPECT_NEAR(Length(own, join + 1), field::kLaneJoinDistance, 0.1);
}

}  // namespace
}  // namespace pipfort
