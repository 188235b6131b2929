// What the reward popups work out from tables and logic trees.
#include <gmock/gmock.h>

#include "api/tables/dice_rows.h"
#include "api/tables/economy_rows.h"
#include "popups/rewards/popup_chest_service.h"
#include "popups/rewards/popup_daily_bonus_service.h"

namespace pipfort {
namespace {

TEST(ChestContents, AddsUpEachRarityAndPassesOverUselessSlots) {
    auto legendary = std::make_shared<ParloTableTowersTypesItem>();
    legendary->id = 27;
    legendary->rarity = 4;
    TableRows<ParloTableTowersTypesItem> types;
    types.Put(legendary);

    ParloTableChestsItem chest;
    chest.softMoneyMin = 50;
    chest.softMoneyMax = 80;
    chest.hardMoneyMax = 9;
    // Rarity 1 has one certain slot and gives "x7". Rarity 2 can reach 10 + 5 = 15, but a slot
    // below 100 percent sets its lower end to 0. For rarity 3 one slot has no cards and the other
    // no chance, so its text is empty. Dice 27 counts as rarity 4 through the types table, and the
    // last three slots match no rarity or dice.
    chest.slots = {{{"cardsRarity1", 7, 100},
                    {"cardsRarity2", 10, 100},
                    {"cardsRarity2", 5, 40},
                    {"dice27", 1, 99.5f},
                    {"cardsRarity3", 0, 100},
                    {"cardsRarity3", 2, 0},
                    {"cardsRarity9", 2, 100},
                    {"dice99", 2, 100},
                    {"x", 2, 100}}};

    const ChestContents contents(chest, types);
    EXPECT_THAT(contents.cards, testing::ElementsAre("x7", "x0 - 15", "", "x0 - 1"));
    EXPECT_EQ(contents.softMoney, "50 - 80");
    EXPECT_EQ(contents.hardMoney, "");

    // With only a maximum the text was empty; equal ends give one number instead of a range.
    chest.hardMoneyMin = 9;
    EXPECT_EQ(ChestContents(chest, types).hardMoney, "9");
}

TEST(DailyBonusProgress, ComesFromTheNodeNameOfItsOwnTree) {
    const auto progressAt = [](const char* name, int treeID = kDailyBonusTreeID) {
        UserLogicTree tree;
        tree.node.treeID = treeID;
        tree.node.name = name;
        return DailyBonusProgress::Of({tree});
    };
    // Days are named from 1 but counted from 0, so "day_3" gives 2, and the "_wait" ending sets
    // the flag. Another tree's id or a name without a number gives no progress.
    EXPECT_EQ(progressAt("day_3"), (DailyBonusProgress{2, false}));
    EXPECT_EQ(progressAt("day_1_wait"), (DailyBonusProgress{0, true}));
    EXPECT_EQ(progressAt("day_3", 2), std::nullopt);
    EXPECT_EQ(progressAt("day_three"), std::nullopt);
    EXPECT_EQ(progressAt("day"), std::nullopt);
}

}  // namespace
}  // namespace pipfort
