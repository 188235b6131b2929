// Chests, the daily bonus and the dice info, by taps in the real game.
#include "tests/scenarios/menu_visit.h"

namespace pipfort {
namespace {

using Rewards = MenuVisit;

// The chest's contents are random, so the test adds up what the screens tell and compares the sum
// with the server. The VIP mode is seeded because the reward is on the road's VIP side.
TEST_F(Rewards, ALegendaryChestOfTheRoadShowsAllThatTheServerGave) {
    Enter([](server::Player& player) {
        player.rating = 250;
        player.pvpVipMode = true;
    });
    game->Tap("RoadCell5/VIP/ChestReward");
    game->Await("PopupChest");
    EXPECT_EQ(game->Text("Rarity4/Amount"), "x1");
    TapTwice("PopupChest/OkButton");

    // The best card comes last, and is marked as new only once it has been shown.
    game->Await("PrizeCard/RarityText");
    EXPECT_EQ(game->Text("PrizeCard/RarityText"), "Common");
    const std::string rarity = "PrizeCard/RarityText";
    // The text is read only while it is visible, as it comes and goes between the cards.
    ASSERT_TRUE(
        world.StepUntil([&] { return game->IsVisible(rarity) && game->Text(rarity) == "Legendary"; }));
    game->Await("PrizeCard/NewIcon");
    EXPECT_EQ(game->Text("PrizeCard/CurCardsText"), "1/");

    game->Await("PopupOpenChest/TakeButton");
    int cards = 0;
    for (int i = 0; i < 4; ++i) {
        // Drops the leading "x", so "x12" counts as 12.
        cards += std::stoi(game->Text("SummaryCard" + std::to_string(i) + "/CardsQuantityText").substr(1));
    }
    // A new account starts with 500 coins and 60 gems, and this seed changes neither.
    const int coins = 500 + std::stoi(game->Text("PopupOpenChest/SoftMoneyText"));
    const int gems = 60 + std::stoi(game->Text("PopupOpenChest/HardMoneyText"));
    TakeChest();
    EXPECT_TRUE(Holds(coins, gems));

    Relaunch();
    EXPECT_TRUE(Holds(coins, gems));
    // The account had no cards before, so all it has now came from this chest.
    EXPECT_EQ(CardCount(Account()), cards);
    // Levels are counted from one and cells from zero: RoadCell5 is level 6.
    EXPECT_THAT(Account().levelVipRewards, testing::ElementsAre(6));
}

TEST_F(Rewards, TheCoopChestOpensOnceForADoubleTapAndTapsHurryIt) {
    // A chest costs 40 cards, so 85 pay for two: 45 are left after the first and 5 after the
    // second. Had the double tap opened two, the progress would show 5/40 at once.
    Enter([](server::Player& player) { player.pveCards = 85; });
    TapTwice("PvEChestButton");
    game->Await("PopupOpenChest");
    const double start = game->State()["time"];
    ASSERT_TRUE(world.StepUntil([&] {
        // Taps again on each pass until the summary is there, since one tap need not skip the
        // whole show.
        game->Do("tap PopupOpenChest/Backdrop");
        return game->IsVisible("SummaryCard0");
    }));
    // Left alone, the chest and its first card take that long.
    EXPECT_LT(game->State()["time"].get<double>() - start, 4.4);
    TakeChest();
    EXPECT_TRUE(CountersFollow());
    EXPECT_EQ(game->Text("PvEChestProgressText"), "45/40");

    game->Tap("PvEChestButton");
    TakeChest();
    EXPECT_TRUE(CountersFollow());

    // Short of cards, it can only be looked at.
    const server::Player before = Account();
    game->Tap("PvEChestButton");
    game->Tap("PopupChest/OkButton");
    game->Step(1);
    EXPECT_EQ(before.pveCards, 5);
    // Compares the whole account, so no other change slips through either.
    EXPECT_EQ(Account(), before);
}

TEST_F(Rewards, TheDailyBonusPaysOnceADay) {
    // The account counts days from one and the cells from zero: with day 2 due, Day0 is taken and
    // Day1 can be had.
    Enter([](server::Player& player) { player.dailyBonusDay = 2; });
    game->Tap("DailyBonusButton");
    game->Await("Day0/Completed");
    TapTwice("Day1/TakeButton");
    game->AwaitGone("PopupDailyBonus");
    // Ten gems on top of the first 60. A second payment for the double tap would make it 80.
    EXPECT_TRUE(Holds(500, 70));
    EXPECT_FALSE(game->IsVisible("DailyBonusNotifyIcon"));

    // Tomorrow's chest can be looked at, but not had.
    game->Tap("DailyBonusButton");
    game->Await("Day2/Locked");
    game->Tap("Day2/ChestButton");
    game->Tap("PopupChest/OkButton");
    EXPECT_TRUE(Holds(500, 70));
    EXPECT_EQ(CardCount(Account()), 0);

    game->Quit();
    // The game is closed while the day goes by, so it meets the new day at its start.
    world.Skip(24 * 3600);
    Relaunch();
    game->Tap("DailyBonusButton");
    game->Await("Day2/Active");
    game->Tap("Day2/ChestButton");
    game->Tap("PopupChest/OkButton");
    TakeChest();
    EXPECT_TRUE(CountersFollow());
    EXPECT_GT(CardCount(Account()), 0);
    // Day 3 has been taken, so day 4 is due.
    EXPECT_EQ(Account().dailyBonusDay, 4);
}

TEST_F(Rewards, ADieIsInspectedAndUpgradedAndLeavesNoGainsToTheNext) {
    // The first upgrade takes 20 coins and 2 cards, which leaves 10 coins and 8 cards: enough
    // cards for the checks below, but too few coins for another level.
    Enter([](server::Player& player) {
        player.softMoney = 30;
        player.dice[1] = {.level = 1, .cards = 10};
        player.dice[2] = {.level = 15, .cards = 9999};
    });
    OpenPage("DiceTab");
    game->Tap("OwnedDice[0]");
    game->Tap("UpgradeButton");
    game->Await("PopupDiceInfo");
    EXPECT_EQ(game->Text("DiceTypeText"), "Common\nFire");
    EXPECT_EQ(game->Text("AttackSpeed/Value"), "0.8s");
    EXPECT_EQ(game->Text("Attack/UpgradeText"), "+2");
    EXPECT_EQ(game->Text("Effect1/UpgradeText"), "+1.5");
    EXPECT_FALSE(game->IsVisible("AttackSpeed/Upgrade"));
    // Fire has one effect: the second one's cell is left out.
    EXPECT_TRUE(game->IsVisible("Effect1"));
    EXPECT_FALSE(game->IsVisible("Effect2"));
    EXPECT_EQ(game->Describe("PopupDiceInfo/UseButton")["interactable"], false);

    // The preview lasts only as long as the button is held, so press and release are sent apart.
    game->Do("press PreviewButton");
    EXPECT_EQ(game->Text("Attack/Gain"), "+10");
    game->Do("release PreviewButton");
    EXPECT_FALSE(game->IsVisible("Attack/Gain"));

    // The next die is at the top level.
    game->Tap("NextButton");
    EXPECT_EQ(game->Text("PopupDiceInfo/LevelText"), "15");
    EXPECT_TRUE(game->IsVisible("Effect2"));
    // The first die showed such gains, so any left visible here would be its leftovers.
    for (const char* gain : {"Attack/Upgrade", "Effect1/Upgrade", "LevelUpCrit"}) {
        EXPECT_FALSE(game->IsVisible(gain)) << gain;
    }

    // Before the first die comes the last of the missing ones.
    game->Tap("PreviousButton");
    // The first step leads back to die 1, the second past the start of the list to its end.
    game->Tap("PreviousButton");
    EXPECT_TRUE(game->IsVisible("NotAvailableText"));
    EXPECT_FALSE(game->IsVisible("PopupDiceInfo/UseButton"));
    game->Tap("NextButton");

    TapTwice("PopupDiceInfo/UpgradeButton");
    game->Await("PopupUpgradeDice/LevelText");
    EXPECT_EQ(game->Text("PopupUpgradeDice/LevelText"), "Level 2");
    game->Tap("PopupUpgradeDice/OkButton");
    EXPECT_TRUE(Holds(10, 60));
    // The 20 of level 1 and the +2 that the popup promised.
    EXPECT_EQ(game->Text("Attack/Value"), "22");
    EXPECT_EQ(game->Text("PopupDiceInfo/CurCardsText"), "8/");

    // The coins do not reach for another level.
    game->Tap("PopupDiceInfo/UpgradeButton");
    // The shop's exchange opens in place of the popup.
    game->Await("Exchange0");
    EXPECT_FALSE(game->IsVisible("PopupDiceInfo"));
    Relaunch();
    EXPECT_TRUE(Holds(10, 60));
    // The refused upgrade has cost nothing: the die is at level 2 with its 8 cards.
    EXPECT_EQ(Account().dice.at(1), (server::OwnedDice{2, 8}));
}

TEST_F(Rewards, ALostLevelIsToldBeforeTheChestForAnAd) {
    // A rating of 100 is low enough in its level for one defeat to lose it.
    Enter([](server::Player& player) { player.rating = 100; });
    game->Tap("PvPAdButton");
    WatchAd();
    EXPECT_TRUE(game->IsVisible("PvPBoostEffect"));

    game->Tap("PvPButton");
    game->Tap("FastGameButton");
    // The player makes no move, so the match is lost by waiting, and that takes far longer than a
    // popup.
    game->Await("PopupResults", 300);
    game->Tap("PopupResults/OkButton");

    game->Await("LevelDown");
    EXPECT_EQ(game->Describe("NextLevel")["sprite"], "medals/1");
    // The chest waits until the news of the level has been closed.
    EXPECT_FALSE(game->IsVisible("PopupChest"));
    game->Tap("PopupChangeLevel/OkButton");
    // The price of this chest is an ad, so the button leads to the ad screen before the chest
    // opens.
    game->Tap("PopupChest/PriceButton");
    WatchAd();
    TakeChest();
    EXPECT_TRUE(CountersFollow());
    EXPECT_GT(CardCount(Account()), 0);
}

}  // namespace
}  // namespace pipfort
