// The main menu, by taps in the real game.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"
#include "tests/support/seeded_game.h"

namespace pipfort {
namespace {

using server::Player;
using testing::ElementsAre;

constexpr int kMetal = 6;
constexpr int kPoison = 7;
constexpr int kIce = 8;

void Veteran(Player& player) {
    player.name = "Veteran";
    player.softMoney = 1234;
    player.hardMoney = 77;
    player.rating = 80;
    player.ratingRecord = 110;
    player.pveCards = 12;
    player.criticalDamage = 135;
    player.dice[kPoison] = {.level = 4, .cards = 500};
    player.dice[kIce] = {.level = 6, .cards = 1};
    player.decks[1] = {kIce, 2, 3, 4, 5};
}

// The owned cell that shows this level; the seeded dice each have their own.
std::string CellAtLevel(GameProcess& game, int level) {
    for (int i = 0;; ++i) {
        const std::string cell = "OwnedDice[" + std::to_string(i) + "]";
        if (game.Text(cell + "/LevelText") == std::to_string(level)) return cell;
    }
}

std::vector<int> Levels(GameProcess& game, const std::string& slotPrefix) {
    game.Step(0.1);
    std::vector<int> levels;
    for (int slot = 0; slot < 5; ++slot) {
        levels.push_back(std::stoi(game.Text(slotPrefix + std::to_string(slot) + "/LevelText")));
    }
    return levels;
}

TEST(Menu, OpensFilledFromTheServer) {
    SeededGame game(Veteran);

    EXPECT_EQ(game.Text("SoftMoneyText"), "1234");
    EXPECT_EQ(game.Text("HardMoneyText"), "77");
    EXPECT_EQ(game.Text("BattlePage/RatingText"), "80");
    // Named on another device.
    EXPECT_EQ(game.Text("BattlePage/UserNameText"), "Veteran");
    EXPECT_EQ(game.Text("PvEChestProgressText"), "12/40");
    EXPECT_EQ(game.Text("PvEKeysText"), "5/5");
    EXPECT_TRUE(game.IsVisible("DailyBonusNotifyIcon"));
    EXPECT_FALSE(game.IsVisible("TutorialFade"));

    OpenPage(game, "DiceTab");
    EXPECT_EQ(game.Text("CriticalDamageText"), "Critical damage: 135%");
    EXPECT_EQ(game.Text("UpgradableDiceCount"), "1");
    EXPECT_EQ(game.Text(CellAtLevel(game, 4) + "/CurCardsText"), "500/");
    EXPECT_TRUE(game.IsVisible("OwnedDice[6]"));
    EXPECT_FALSE(game.IsVisible("OwnedDice[7]"));
    EXPECT_FALSE(game.IsVisible("NewDiceIcon"));
}

TEST(Menu, DeckEditsByTapAndByDragOutlastARestart) {
    SeededGame game(Veteran);
    game.Tap("BattlePage/DeckToggle1");
    EXPECT_THAT(Levels(game, "HandSlot"), ElementsAre(6, 1, 1, 1, 1));

    // The poison die has the cards for an upgrade, and goes in by taps.
    OpenPage(game, "DiceTab");
    game.Tap(CellAtLevel(game, 4));
    game.Await("UpgradeButton");
    game.Step(1);
    game.Tap("UseButton");
    game.Tap("DeckSlot2");
    EXPECT_THAT(Levels(game, "DeckSlot"), ElementsAre(6, 1, 4, 1, 1));

    // The ice die is in the deck: only a long press picks it up, and it changes places.
    game.Tap(CellAtLevel(game, 6));
    EXPECT_EQ(game.Describe("UseButton")["interactable"], false);
    game.Step(1);
    game.Do("hold " + CellAtLevel(game, 6) + " 0.6");
    game.Do("drag SwitchSlot/Dice DeckSlot2");
    EXPECT_THAT(Levels(game, "DeckSlot"), ElementsAre(4, 1, 6, 1, 1));
    EXPECT_FALSE(game.IsVisible("SwitchField"));

    game.Step(1);
    game.Relaunch();
    const Player player = game.Account();
    EXPECT_EQ(player.deckID, 1);
    EXPECT_THAT(player.decks[0], ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(player.decks[1], ElementsAre(kPoison, 2, kIce, 4, 5));
    EXPECT_THAT(Levels(game, "HandSlot"), ElementsAre(4, 1, 6, 1, 1));
}

TEST(Menu, SwitchModeEndsWithoutAChangeOnATurnOfThePage) {
    SeededGame game(Veteran);
    OpenPage(game, "DiceTab");
    game.Do("hold " + CellAtLevel(game, 4) + " 0.6");

    // A die that is dropped beside the deck goes on waiting.
    game.Do("drag SwitchSlot/Dice CriticalDamageText");
    EXPECT_TRUE(game.IsVisible("SwitchSlot/Dice"));

    game.Tap("BattleTab");
    OpenPage(game, "DiceTab");
    EXPECT_FALSE(game.IsVisible("SwitchField"));
    EXPECT_TRUE(game.IsVisible("OwnedCells"));
    EXPECT_THAT(Levels(game, "DeckSlot"), ElementsAre(1, 1, 1, 1, 1));
}

// An exchange announces the attributes again without fetching them.
TEST(Menu, ADeckEditSurvivesACurrencyExchange) {
    SeededGame game(Veteran);
    OpenPage(game, "DiceTab");
    game.Do("hold " + CellAtLevel(game, 4) + " 0.6");
    game.Tap("DeckSlot0");

    game.Tap("Header/SoftMoneyButton");
    game.Step(2);
    game.Tap("Exchange0");
    game.Await("PopupConfirmAction");
    game.Step(1);
    game.Tap("ConfirmButton");
    ASSERT_TRUE(game.StepUntil([&] { return game.Text("HardMoneyText") != "77"; }));
    game.AwaitGone("PopupConfirmAction");

    // The hands are dealt anew from the kept decks, and the next edit saves what they show.
    OpenPage(game, "DiceTab");
    game.Tap("DicePage/DeckToggle2");
    game.Tap("DicePage/DeckToggle0");
    EXPECT_THAT(Levels(game, "DeckSlot"), ElementsAre(4, 1, 1, 1, 1));
    game.Do("hold " + CellAtLevel(game, 6) + " 0.6");
    game.Tap("DeckSlot1");
    game.Step(1);
    EXPECT_THAT(game.Account().decks[0], ElementsAre(kPoison, kIce, 3, 4, 5));
}

TEST(Menu, LosingTheServerReturnsToAWorkingMenu) {
    Lockstep world;
    LockstepGame& game = world.Join(Veteran);
    game.Tap("OptionButton");
    game.Await("PopupOptions");

    world.Server().Restart();
    world.Server().SeedPlayer(game.UserId(), [](Player& player) { player.hardMoney = 7; });
    ASSERT_TRUE(world.StepUntil([&] { return game.State()["scene"] == "StartScene"; }));
    game.Await("MainScene");

    EXPECT_FALSE(game.IsVisible("PopupOptions"));
    EXPECT_EQ(game.Text("HardMoneyText"), "7");
    EXPECT_EQ(game.Text("SoftMoneyText"), "1234");
    game.Tap("BattlePage/DeckToggle1");
    EXPECT_THAT(Levels(game, "HandSlot"), ElementsAre(6, 1, 1, 1, 1));
    EXPECT_TRUE(world.StepUntil([&] { return world.Server().LoadPlayer(game.UserId()).deckID == 1; }));
}

// A count that the menu leaves half way runs out meanwhile, so the next visit neither counts again nor brings
// the change of level late.
TEST(Menu, ACountThatTheMenuLeavesRunsOut) {
    Lockstep world;
    LockstepGame& game = world.Join(Veteran);
    world.Server().SeedPlayer(game.UserId(), [](Player& player) { player.rating = 170; });
    game.Tap("RoadCell0/Common/SoftReward");
    ASSERT_TRUE(world.StepUntil([&] { return game.Text("BattlePage/RatingText") != "80"; }));

    game.Network().SetReachable(false);
    game.Network().Cut(NetworkProxy::kMain);
    ASSERT_TRUE(world.StepUntil([&] { return game.State()["scene"] == "StartScene"; }));
    // Longer than any count.
    world.Step(3);
    game.Network().SetReachable(true);
    game.Await("MainScene");
    ASSERT_TRUE(world.StepUntil([&] { return game.Text("HardMoneyText") == "77"; }));
    EXPECT_EQ(game.Text("SoftMoneyText"), "1334");
    EXPECT_EQ(game.Text("BattlePage/RatingText"), "170");
    game.Step(3);
    EXPECT_FALSE(game.IsVisible("PopupChangeLevel"));
}

TEST(Menu, RoadPaysAReachedRewardOnceAndNoOther) {
    SeededGame game([](Player& player) {
        Veteran(player);
        player.rating = player.ratingRecord = 30;
    });
    game.Step(0.5);

    game.Tap("RoadCell1/Common/HardReward");
    game.Tap("RoadCell0/VIP/SoftReward");
    game.Tap("RoadCell0/Common/SoftReward");
    game.Tap("RoadCell0/Common/SoftReward");
    EXPECT_TRUE(game.StepUntil([&] { return game.Text("SoftMoneyText") == "1334"; }));

    const Player player = game.Account();
    EXPECT_EQ(player.softMoney, 1334);
    EXPECT_EQ(player.hardMoney, 77);
    EXPECT_THAT(player.levelRewards, ElementsAre(1));
    EXPECT_THAT(player.levelVipRewards, ElementsAre());
}

// The player's place stands at the left edge of the road's view and in the middle of the profile's scale,
// also at either end of them.
TEST(Menu, ThePlayersPlaceStaysInItsSpotAtEitherEndOfTheRoadAndTheScale) {
    for (const int rating : {0, 5000}) {
        SCOPED_TRACE(rating);
        SeededGame game([rating](Player& player) { player.rating = player.ratingRecord = rating; });
        game.Step(0.5);
        const auto road = game.Describe("Road")["rect"];
        const auto slider = game.Describe("Road/RatingSlider");
        const double place = slider["rect"][0].get<double>() +
                             slider["rect"][2].get<double>() * slider["value"].get<double>() / 100;
        EXPECT_NEAR(place, road[0].get<double>(), 1.5);

        game.Tap("UserInfoButton");
        game.Await("ProgressScale");
        game.Step(1);
        const auto middle = [&](const std::string& name) {
            const auto rect = game.Describe(name)["rect"];
            return rect[0].get<double>() + rect[2].get<double>() / 2;
        };
        EXPECT_NEAR(middle("RatingMark"), middle("ProgressScale"), 1.5);
    }
}

TEST(Menu, NewsIsCountedUpAndMarked) {
    SeededGame game(Veteran);
    game.Account([](Player& player) {
        player.rating = 170;
        player.hardMoney = 7;
        player.dice[kMetal] = {.level = 9};
    });
    // A claim has the game fetch the account anew.
    game.Tap("RoadCell0/Common/SoftReward");

    // A loss shows at once, and a gain after its particles.
    ASSERT_TRUE(game.StepUntil([&] { return game.Text("HardMoneyText") == "7"; }));
    EXPECT_EQ(game.Text("SoftMoneyText"), "1234");
    EXPECT_EQ(game.Text("BattlePage/RatingText"), "80");
    game.Await("PopupChangeLevel");
    EXPECT_EQ(game.Text("SoftMoneyText"), "1334");
    EXPECT_EQ(game.Text("BattlePage/RatingText"), "170");
    game.Step(1);
    game.Tap("PopupChangeLevel/Backdrop");
    game.AwaitGone("PopupChangeLevel");

    // The cell's mark lasts through one opening of the page, the tab's through none.
    EXPECT_TRUE(game.IsVisible("NewDiceIcon"));
    OpenPage(game, "DiceTab");
    const std::string mark = CellAtLevel(game, 9) + "/NewIcon";
    EXPECT_FALSE(game.IsVisible("NewDiceIcon"));
    EXPECT_TRUE(game.IsVisible(mark));
    EXPECT_FALSE(game.IsVisible(CellAtLevel(game, 6) + "/NewIcon"));
    OpenPage(game, "DiceTab");
    EXPECT_FALSE(game.IsVisible(mark));
}

TEST(Menu, WithoutKeysTheCoopButtonCountsDownAndOffersThem) {
    SeededGame game([](Player& player) {
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt + 5400;
    });
    game.Step(1.5);
    const std::string shown = game.Text("KeysTimerText");
    EXPECT_THAT(shown, testing::StartsWith("01:2"));
    game.Step(2);
    EXPECT_LT(game.Text("KeysTimerText"), shown);
    EXPECT_EQ(game.Text("PvEKeysText"), "0/5");

    game.Tap("PvEButton");
    game.Await("PopupConfirmAction");
}

// The account may tell that the tutorial is over while its last step still darkens the menu.
TEST(Menu, TheTutorialsLastStepEndsWithATouchAfterTheAccountHasEndedIt) {
    Lockstep world;
    LockstepGame& game = world.Join([](Player& player) { player.gameCount = 0; });
    game.Quit();
    const std::string preferences = game.Profile() + "/preferences.json";
    GameProcess::Json stored = GameProcess::Json::parse(ReadFile(preferences).value());
    stored["com.tarvik.parlo.Tutorial"] = 1;
    WriteFileAtomically(preferences, stored.dump());
    game.Restart();
    game.Await("PopupInput");
    EXPECT_TRUE(game.IsVisible("TutorialFade"));

    // Keys that came due meanwhile make the next answer fetch the account again.
    world.Server().SeedPlayer(game.UserId(), [](Player& player) {
        player.gameCount = 1;
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt;
    });
    EnterName(game, "Ann");
    ASSERT_TRUE(game.StepUntil([&] { return game.Text("PvEKeysText") == "5/5"; }));

    game.Tap("TutorialFade");
    game.AwaitGone("TutorialFade", 2);
    game.Tap("PvPButton");
    game.Await("PopupChooseBattle");
}

// A second of the countdown is told only once it has gone by.
TEST(Menu, TheKeyCountdownStartsOneSecondIn) {
    SeededGame game([](Player& player) {
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt + 5400;
    });
    ASSERT_TRUE(game.StepUntil([&] { return game.Text("PvEKeysText") == "0/5"; }));
    EXPECT_EQ(game.Text("KeysTimerText"), "");
    game.Step(1);
    EXPECT_THAT(game.Text("KeysTimerText"), testing::StartsWith("01:2"));
}

}  // namespace
}  // namespace pipfort
