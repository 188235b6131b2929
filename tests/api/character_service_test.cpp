/*
 * Runs the character service against a test server and checks three things after an operation: the
 * events raised, the attributes the client holds and the player the server has stored. A test
 * usually seeds the player, calls the service and then calls Settle, which waits for the replies
 * and hands over the events in the order they were raised. Settle also empties that list, so each
 * check sees only what came after the previous one. Seeding reloads the menu and drops the events
 * of that reload.
 */
#include <fmt/format.h>

#include "api/tables/parlo_tables.h"
#include "app/bus/event_controller.h"
#include "app/prefs.h"
#include "app/scenes.h"
#include "app/stored_assets.h"
#include "data/expando_object.h"
#include "server/game/variables.h"
#include "tests/api/profile_fixture.h"

namespace pipfort {
namespace {

using server::Player;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
namespace variables = server::variables;

// Serves as ample money, cards and rating, and also as the id of a road step that does not exist.
constexpr int kPlenty = 1'000'000;

TEST_F(Profile, LoadsANewAccount) {
    const Player stored = Stored();
    EXPECT_EQ(Attrs().gameCount, 0);
    EXPECT_EQ(Attrs().softMoney, stored.softMoney);
    EXPECT_EQ(Attrs().deck2, stored.decks[2]);
    // The stored value is a percentage on top of the normal hit: 50 would give a factor of 1.5.
    EXPECT_FLOAT_EQ(profile->CriticalDamage(), 1 + stored.criticalDamage / 100.0f);
    EXPECT_EQ(profile->CriticalChance(), variables::kCriticalChance);
    EXPECT_EQ(profile->SpellPoints(), variables::kSpellPoints);
    EXPECT_THAT(profile->BlackMarketRefreshPrices(), ElementsAreArray(variables::kBlackMarketBuyPrice));
    EXPECT_EQ(profile->UserInfo().name, stored.name);
    EXPECT_EQ(profile->UserInfo().towers.size(), stored.dice.size());
    EXPECT_EQ(profile->Logic()->at(0).node.treeID, kDailyBonusTreeID);
    EXPECT_EQ(told->menuAvatar, AvatarStorageSO::Avatars().front());
}

TEST_F(Profile, ARefusalChangesNothingAndALackOfMoneyOpensTheShop) {
    Seed([](Player& player) {
        // With the refill times an hour after registration, no key should refill during the test
        // and spoil the comparison with the stored player. Die 1 gets cards but no coins, so its
        // upgrade fails on money alone, while die 2 shows a refusal for lack of cards, which opens
        // no shop.
        player.softMoney = player.hardMoney = player.pveKeys = player.pveKeysAds = 0;
        player.pveKeysRefillAt = player.pveKeysAdsRefillAt = player.registeredAt + variables::kHour;
        player.dice.at(1).cards = kPlenty;
    });
    const Player before = Stored();
    const std::tuple<const char*, std::function<void()>, Events> cases[] = {
        {"chest", [&] { profile->ChestBuy(1); }, {"shop gems"}},
        {"exchange",
         [&] { profile->CurrencyExchange(Tables().CurrencyConvert.Items().At(1).hardMoney); },
         {"shop gems"}},
        {"keys", [&] { profile->BuyPvEKeys(); }, {"shop gems"}},
        {"upgrade", [&] { profile->DiceUpgrade(1); }, {"shop coins"}},
        {"upgrade without cards", [&] { profile->DiceUpgrade(2); }, {}},
        {"ad key", [&] { profile->GetPvEAdKeys(); }, {}},
        {"co-op chest", [&] { profile->PvEChestOpen(); }, {}},
        {"ad chest", [&] { profile->OpenAdChest(); }, {}},
        {"road step not reached",
         [&] { profile->UserLevelReward(Tables().RewardsRating.Items().Count(), false); },
         {}},
        {"no such road step", [&] { profile->UserLevelReward(kPlenty, false); }, {}},
        {"deck with a repeat",
         [&] {
             profile->DeckReplace(0, {1, 1, 2, 3, 4});
         },
         {}},
        {"unknown counter", [&] { profile->LogicIncVar("nothing", 1); }, {}},
        {"rating reset", [&] { profile->UserResetRate(); }, {"SetAttributes"}},
        {"blank name", [&] { profile->SetUserName(" "); }, {"OnGetUserInfo"}},
    };
    // The cases run in turn on one player, so a case that changed anything would fail here under
    // its own name. An expected event does not mean a change: the refused rating reset still
    // raises SetAttributes, and the blank name still raises OnGetUserInfo.
    for (const auto& [name, operation, expected] : cases) {
        operation();
        EXPECT_EQ(Settle(), expected) << name;
        EXPECT_TRUE(Stored() == before) << name;
    }
    // The blank name must leave no trace on the client either, neither in the user info nor in the
    // preference.
    EXPECT_EQ(profile->UserInfo().name, before.name);
    EXPECT_EQ(Preferences::GetInt(Prefs::SET_NAME), 0);
}

TEST_F(Profile, EveryChestIsAnnouncedAndItsCardsAreInTheNextUserInfo) {
    Seed([](Player& player) {
        // One resource for each opening: gems for the bought chest, cards for the co-op chest and
        // the offer for the ad chest.
        player.hardMoney = kPlenty;
        player.pveCards = variables::kPveChestCards;
        player.lossChestOffered = true;
    });
    const auto cardsOf = [&](int diceType) {
        const auto& towers = profile->UserInfo().towers;
        const auto tower = std::ranges::find(towers, diceType, &TowerItem::itemID);
        // A missing die gives -1 rather than 0, so it cannot pass for a die that is there without
        // cards.
        return tower == towers.end() ? -1 : tower->amount;
    };
    const std::function<void()> openings[] = {[&] { profile->ChestBuy(1); }, [&] { profile->PvEChestOpen(); },
                                              [&] { profile->OpenAdChest(); }};
    for (const auto& open : openings) {
        open();
        // An assertion, because without a new chest the lines below would read the one from the
        // previous round.
        ASSERT_EQ(Settle(), (Events{"OnChestReceived", "OnGetUserInfo"}));
        EXPECT_TRUE(Tables().Chests.Items().Find(told->chest.id));
        const int diceType = told->chest.rewards.at(0).id;
        EXPECT_EQ(cardsOf(diceType), Stored().dice.at(diceType).cards);
    }
}

TEST_F(Profile, ARoadStepPaysOnceAndRefetchesMoneyOnlyWithoutAChest) {
    const auto& road = Tables().RewardsRating.Items();
    const auto money = road.FirstWhere([](const auto& step) { return step.chestID == 0; });
    const auto chest = road.FirstWhere([](const auto& step) { return step.chestID != 0; });
    // Both kinds of step must be in the table, since they are dereferenced below. A step with
    // chestID 0 pays money.
    ASSERT_TRUE(money && chest);
    Seed([](Player& player) { player.rating = kPlenty; });
    EXPECT_EQ(Attrs().ratingLevel, Tables().RatingLevels.Items().Last()->id);

    const int coins = Attrs().softMoney;
    profile->UserLevelReward(money->id, false);
    EXPECT_EQ(Settle(), (Events{"OnChestReceived", "OnGetUserInfo", "SetAttributes"}));
    EXPECT_TRUE(told->chest.IsAbsent());
    EXPECT_EQ(Attrs().softMoney, coins + money->softMoney);

    profile->UserLevelReward(chest->id, false);
    // No SetAttributes here: a chest step leaves the money alone, so the attributes are not
    // fetched again.
    EXPECT_EQ(Settle(), (Events{"OnChestReceived", "OnGetUserInfo"}));
    EXPECT_EQ(told->chest.id, chest->chestID);

    // The step is already claimed, so neither value of the flag may bring a second reward, or even
    // an event.
    profile->UserLevelReward(chest->id, false);
    profile->UserLevelReward(chest->id, true);
    EXPECT_THAT(Settle(), IsEmpty());
}

// Inside the raise of the next user info, which brings the new levels: a listener that came after the
// upgrade's reply hears the user info after the upgrade.
TEST_F(Profile, AnUpgradeIsAnnouncedOnceWithTheNextUserInfo) {
    Seed([](Player& player) { player.softMoney = player.dice.at(3).cards = kPlenty; });
    const Tracked late;
    // Nested on purpose: the inner listener is added only when SetAttributes is raised, which puts
    // it behind listeners already waiting for the user info. The expected order below then shows
    // that OnDiceUpgrade is raised while that user info is still being delivered.
    EventController::AddOneShotListener<EventMessage::SetAttributes>(&late, [&] {
        EventController::AddOneShotListener<EventMessage::OnGetUserInfo>(
            &late, [&] { told->events.emplace_back("later OnGetUserInfo"); });
    });
    profile->DiceUpgrade(3);
    // Settled in a statement of its own, because the expected list reads the stored critical
    // damage and the order in which a call's arguments are evaluated is not fixed.
    const Events events = Settle();
    EXPECT_EQ(events,
              (Events{"SetAttributes", "OnGetUserInfo",
                      fmt::format("OnDiceUpgrade 3 {}", Stored().criticalDamage), "later OnGetUserInfo"}));
    // A further user info must not announce the same upgrade again.
    profile->GetUserInfo();
    EXPECT_THAT(Settle(), ElementsAre("OnGetUserInfo"));
}

TEST_F(Profile, SpendsGemsOnCoinsKeysAndARatingReset) {
    Seed([](Player& player) {
        player.hardMoney = kPlenty;
        player.rating = 500;
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt + variables::kHour;
    });
    // The server counts in seconds and the client in milliseconds, hence the factor of 1000. The
    // tolerance is one minute.
    EXPECT_NEAR(profile->UserInfo().pveKeysDateTime, clock.UtcMilliseconds() + variables::kHour * 1000,
                60'000);

    const auto& offer = Tables().CurrencyConvert.Items().At(1);
    const int coins = Attrs().softMoney;
    profile->CurrencyExchange(offer.hardMoney);
    EXPECT_THAT(Settle(), ElementsAre("SetAttributes"));
    EXPECT_EQ(Attrs().hardMoney, kPlenty - offer.hardMoney);
    EXPECT_EQ(Attrs().softMoney, coins + offer.softMoney);

    profile->GetPvEAdKeys();
    EXPECT_THAT(Settle(), ElementsAre("SetAttributes", "OnGetUserInfo"));
    EXPECT_EQ(Attrs().pveKeys, 1);
    // The ad gave a single key, whereas buying fills the keys up to the maximum.
    profile->BuyPvEKeys();
    Settle();
    EXPECT_EQ(Attrs().pveKeys, profile->PvEKeysMax());

    profile->UserResetRate();
    Settle();
    EXPECT_EQ(Attrs().rating, 0);
}

TEST_F(Profile, DecksChangeAtOnceAndLastThroughAServerRestart) {
    profile->SetDeckID(2);
    // Checked before Settle, so the new deck id must be in place without waiting for the server's
    // reply.
    EXPECT_EQ(Attrs().deckID, 2);
    profile->DeckReplace(2, {5, 4, 3, 2, 1});
    // Both changes have to be answered before the restart, or the test would not show that they
    // were stored.
    Settle();

    server.Restart();
    Connect();
    LoadMenu();
    EXPECT_EQ(Attrs().deckID, 2);
    EXPECT_THAT(Attrs().deck2, ElementsAre(5, 4, 3, 2, 1));
}

TEST_F(Profile, OnlyTheFirstNameComesWithAnAvatar) {
    profile->SetUserName("Ann");
    EXPECT_THAT(Settle(), ElementsAre("OnGetUserInfo"));
    EXPECT_EQ(told->menuName, "Ann");
    ASSERT_GE(Stored().avatarID, 1);
    // Avatar ids count from 1 and the list from 0, so id 1 is the avatar at index 0.
    EXPECT_EQ(told->menuAvatar, AvatarStorageSO::Avatars().at(Stored().avatarID - 1));

    // Takes the avatar away but keeps the name. The second naming must leave the id at 0, which
    // shows that the earlier name decides, not the lack of an avatar.
    Seed([](Player& player) { player.avatarID = 0; });
    profile->SetUserName("Bea");
    Settle();
    EXPECT_EQ(profile->UserInfo().name, "Bea");
    EXPECT_EQ(Stored().avatarID, 0);
}

TEST_F(Profile, TheDailyBonusArrivesAsANotification) {
    const auto& days = Tables().DailyRewards.Items();
    // Puts the player on the given day with the bonus already due, then raises the login counter
    // that claims it. The events returned are those of the claim alone, as Seed has used up its
    // own.
    const auto claim = [&](int day) {
        Seed([day](Player& player) {
            player.dailyBonusDay = day;
            player.dailyBonusDueAt = 0;
        });
        profile->LogicIncVar("login", kDailyBonusTreeID);
        return Settle();
    };

    const auto coinDay = days.FirstWhere([](const auto& day) { return day.content == "softMoney"; });
    const int coins = Attrs().softMoney;
    EXPECT_THAT(claim(coinDay->id),
                ElementsAre("hide IPopupDailyBonusService", "SetAttributes", "OnGetLogic"));
    EXPECT_EQ(Attrs().softMoney, coins + coinDay->value);
    EXPECT_THAT(profile->Logic()->at(0).node.name, testing::HasSubstr("wait"));

    const auto chestDay = days.FirstWhere([](const auto& day) { return day.content == "chest"; });
    EXPECT_THAT(claim(chestDay->id),
                ElementsAre("hide IPopupDailyBonusService", "show IPopupOpenChestService", "OnGetUserInfo",
                            "OnGetLogic"));
    const auto& opened = told->popupArgs.Of<IPopupOpenChestService>();
    EXPECT_FALSE(opened.chestReward.rewards.empty());
    // The table counts images from 1 and the popup from 0: imageID 3 becomes index 2.
    EXPECT_EQ(opened.imageIndex, Tables().Chests.Items().At(chestDay->value).imageID - 1);
}

TEST_F(Profile, NotificationsAreReadOnlyInTheMainMenu) {
    const Record refill = ExpandoObject::FromJSONString(R"({"serverNotify":[{"type":"user.pveKeys"}]})");
    // Raised straight on the bus, so the notice needs no action by the server. It names only the
    // keys, and the new values are fetched by the requests that Settle waits for.
    EventController::Invoke<EventMessage::OnServerResponse>(refill, true);
    EXPECT_THAT(Settle(), ElementsAre("SetAttributes", "OnGetUserInfo"));

    // Once the main scene is unloaded, the very same notice must cause no event.
    EventController::Invoke<EventMessage::OnSceneUnloaded>(kMainSceneIndex);
    EventController::Invoke<EventMessage::OnServerResponse>(refill, true);
    EXPECT_THAT(Settle(), IsEmpty());
}

TEST_F(Profile, APurchaseVerifiedBeforeTheTablesKeepsTheServersLevel) {
    Seed([](Player& player) { player.rating = kPlenty; });
    // Fresh tables that were never loaded, so the level cannot be looked up from the rating and
    // the one sent by the server has to stand.
    serverService->tables = std::make_shared<ParloTables>();
    EventController::Invoke<EventMessage::OnPurchaseSuccess>();
    EXPECT_THAT(Settle(), ElementsAre("SetAttributes", "OnGetUserInfo"));
    EXPECT_EQ(Attrs().ratingLevel, Stored().ratingLevel);
}

}  // namespace
}  // namespace pipfort
