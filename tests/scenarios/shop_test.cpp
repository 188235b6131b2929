// The shop, the black market and paid purchases, by taps in the real game.
#include "engine/base/files.h"
#include "tests/scenarios/menu_visit.h"

namespace pipfort {
namespace {

using Shop = MenuVisit;

TEST_F(Shop, SellsGemsAndPassesForMoneyAndChestsCoinsAndKeysForGems) {
    Enter([](server::Player& player) {
        // With no keys, and the next one due 90 minutes after registration, the PvE button further
        // down has to offer a refill for gems.
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt + 5400;
    });
    game->Tap("HardMoneyButton");
    // The balance is checked once, after the loop, so a cancelled or failed payment that still
    // credited gems would show there as a surplus over one pack.
    for (const char* answer : {"CancelButton", "FailButton", "ConfirmButton"}) {
        game->Tap("GemPack1");
        EXPECT_EQ(game->Text("StoreSheet/ProductPrice"), game->Text("GemPack1/PriceText"));
        game->Tap(std::string("StoreSheet/") + answer);
        game->AwaitGone("ShopPreloader");
        // Wrapping the literal in std::string compares the text; two plain char pointers would be
        // compared by address.
        if (answer == std::string("FailButton")) {
            EXPECT_EQ(game->Text("StoreSheet/OutcomeText"), "The payment did not go through.");
            game->Tap("StoreSheet/OkButton");
        }
        game->AwaitGone("StoreSheet");
    }
    EXPECT_EQ(game->Text("GemPack1/PriceText"), "USD 4.99");
    // The account starts with 500 coins and 60 gems. The size of the pack is read from its button,
    // so a change of that amount alone does not break this line.
    EXPECT_TRUE(Holds(500, 60 + std::stoi(game->Text("GemPack1/AmountText"))));

    TapInShop("Exchange0");
    TapTwice("ConfirmButton");
    EXPECT_TRUE(Holds(1500, 230));

    TapInShop("ShopChest1");
    game->Await("PopupChest");
    EXPECT_EQ(game->Text("PopupChest/PriceText"), "140");
    TapTwice("PopupChest/PriceButton");
    TakeChest();
    EXPECT_TRUE(CountersFollow());
    const int gems = Account().hardMoney;
    // The chest takes 140 of the 230 gems, which leaves 90, and may itself contain up to 19 gems.
    // A second charge from the double tap would push the result below 90.
    EXPECT_THAT(gems, testing::AllOf(testing::Ge(90), testing::Lt(110)));

    OpenPage("BattleTab");
    game->Tap("PvEButton");
    game->Tap("ConfirmButton");
    // The chest may have added coins too, so the coin figure is whatever the account holds now.
    // The gems have a known change: the refill costs 30.
    EXPECT_TRUE(Holds(Account().softMoney, gems - 30));
    EXPECT_EQ(game->Text("PvEKeysText"), "5/5");

    game->Tap("VipButton");
    game->Tap("PremiumSection/VIP");
    EXPECT_EQ(game->Text("StoreSheet/ProductPrice"), "USD 20");
    game->Tap("StoreSheet/ConfirmButton");
    // The first pass leaves the section open with its own button disabled, whereas buying the
    // second one closes the whole section.
    EXPECT_TRUE(
        world.StepUntil([&] { return game->Describe("PremiumSection/VIP")["interactable"] == false; }));
    game->Tap("VIP_PVE");
    game->Tap("StoreSheet/ConfirmButton");
    game->AwaitGone("PremiumSection");
    EXPECT_TRUE(Account().pvpVipMode && Account().pveVipMode);
}

TEST_F(Shop, ShortFundsCostNothingAndLeadToWhereTheyAreSold) {
    Enter([](server::Player& player) {
        // Five of each currency is too little for the three purchases tried below, and any charge
        // would still be noticed.
        player.softMoney = player.hardMoney = 5;
        player.pveKeys = 0;
        player.pveKeysRefillAt = player.registeredAt + 5400;
    });
    game->Tap("PvEButton");
    game->Tap("ConfirmButton");
    game->Await("GemPack0");

    TapInShop("MarketItem1");
    game->Await("Exchange0");

    TapInShop("ShopChest0");
    game->Tap("PopupChest/PriceButton");
    game->Await("GemPack0");
    // One check covers all three attempts: the key refill, the market offer and the chest.
    EXPECT_TRUE(Holds(5, 5));

    // An ad gives a key all the same.
    OpenPage("BattleTab");
    game->Tap("PvEAdButton");
    WatchAd();
    EXPECT_EQ(game->Text("PvEKeysText"), "1/5");
}

TEST_F(Shop, TheBlackMarketSellsEachOfferOnceAndRefreshesByAdByCoinsAndByTime) {
    Enter([](server::Player& player) {
        player.softMoney = 2000;
        player.marketRefreshAt = player.registeredAt + 3600;
        // The later balances show how a row reads: the fourth value is the amount, then come the
        // currency and the price. Offer 1 gives 8 gems for an ad; offer 4 gives a chest for 35
        // gems. The widgets count from zero, so offer 2 is MarketItem1.
        player.market = {{1, "hardMoney", 0, 8, "ad", 0},
                         {2, "card", 7, 10, "softMoney", 100},
                         {3, "card", 1, 10, "softMoney", 100},
                         {4, "chest", 12, 1, "hardMoney", 35}};
    });
    game->Await("ShopNewIcon");
    OpenPage("ShopTab");
    EXPECT_FALSE(game->IsVisible("ShopNewIcon"));
    // Offers 2 and 3 differ only in their card, 7 against 1, so the icon depends on the card and
    // not on the price or the amount.
    EXPECT_TRUE(game->IsVisible("MarketItem1/NewIcon"));
    EXPECT_FALSE(game->IsVisible("MarketItem2/NewIcon"));
    EXPECT_FALSE(game->IsVisible("MarketItem4"));
    // The refresh is due 3600 seconds after registration, and some seconds have gone by since, so
    // the countdown has just dropped below the hour.
    EXPECT_THAT(game->Text("RefreshTimeText"), testing::StartsWith("New offers in\n00:59:"));

    // An ad that is skipped buys nothing.
    game->Tap("MarketItem0");
    game->Tap("SkipButton");
    EXPECT_EQ(game->Text("AdScreen/OutcomeText"), "The ad was closed early: no reward.");
    game->Tap("AdScreen/OkButton");
    game->AwaitGone("AdScreen");
    EXPECT_TRUE(Holds(2000, 60));
    game->Tap("MarketItem0");
    WatchAd();
    EXPECT_TRUE(Holds(2000, 68));

    TapTwice("MarketItem1");
    game->Await("PrizeCard/CardsQuantityText");
    EXPECT_EQ(game->Text("PrizeCard/CardsQuantityText"), "x10");
    game->Tap("TakeButton");
    // Two taps, one sale: 2000 - 100 = 1900. The second tap must not charge again.
    EXPECT_TRUE(Holds(1900, 68));
    EXPECT_EQ(game->Describe("MarketItem1")["interactable"], false);
    EXPECT_FALSE(game->IsVisible("MarketItem1/NewIcon"));

    game->Tap("MarketItem3");
    TakeChest();
    // The chest offer costs 35 gems: 68 - 35 = 33.
    EXPECT_TRUE(Holds(Account().softMoney, 33));

    // The number of refreshes by ad is not fixed here; the loop runs until the shop stops offering
    // them. The assertion inside also ends the test if an ad is not counted, which could otherwise
    // keep the loop going.
    for (int ads = 1; game->IsVisible("RefreshAdText"); ++ads) {
        game->Tap("RefreshButton");
        WatchAd();
        ASSERT_EQ(Account().blackMarketAdCount, ads);
        game->Step(5);
    }
    EXPECT_EQ(game->Describe("MarketItem1")["interactable"], true);
    // The price has to be read before the tap, since the refresh may change the label. The double
    // tap must again cost one price.
    const int coinsLeft = Account().softMoney - std::stoi(game->Text("RefreshPriceText"));
    TapTwice("RefreshButton");
    EXPECT_TRUE(Holds(coinsLeft, 33));

    // This is a copy of the offers, kept for comparison after the relaunch.
    const auto offers = Account().market;
    game->Quit();
    // The hour passes while the game is closed, so the new offers cannot depend on a running
    // client.
    world.Skip(3600);
    Relaunch();
    game->Await("ShopNewIcon");
    OpenPage("ShopTab");
    EXPECT_NE(Account().market, offers);
    // The ads were used up above, so their return shows that the timed refresh also renews them.
    EXPECT_TRUE(game->IsVisible("RefreshAdText"));
}

// The point at which the purchase is interrupted: with the request still on its way, or with the
// payment counted and the answer still travelling.
enum class PurchaseMoment { BeforeTheRequest, BeforeTheAnswer };
enum class PurchaseMishap { Killed, Cut };

// Buys a gem pack on a slow link, and leaves the purchase on its way to the server or, once the server has
// credited it, on the answer's way back.
class SlowPurchase : public MenuVisit {
protected:
    void BuyOnASlowLink(PurchaseMoment moment) {
        game->Tap("HardMoneyButton");
        game->Tap("GemPack0");
        game->Await("StoreSheet/ConfirmButton");
        // The delay starts after the store sheet is open, so it affects the purchase and not the
        // steps that lead to it.
        game->Network().SetDelay(1, 0);
        game->Tap("StoreSheet/ConfirmButton");
        // Before the request there is nothing to wait for. Otherwise the world steps until the
        // server has counted the payment, while the delay still holds back the answer.
        if (moment == PurchaseMoment::BeforeTheAnswer) {
            ASSERT_TRUE(world.StepUntil([&] { return Account().numPayments == 1; }));
        }
    }
};

class InterruptedPurchase : public SlowPurchase,
                            public testing::WithParamInterface<std::tuple<PurchaseMoment, PurchaseMishap>> {};

// The store is told in the frame of the answer, so a purchase that lacks only its confirmation is one that
// the server has credited and whose answer is lost.
TEST_P(InterruptedPurchase, IsCreditedExactlyOnce) {
    const auto [moment, mishap] = GetParam();
    Enter();
    BuyOnASlowLink(moment);
    ASSERT_TRUE(game->IsVisible("ShopPreloader"));

    // The kill comes before the cut, so a killed game never gets to react to the lost connection.
    if (mishap == PurchaseMishap::Killed) game->Kill();
    game->Network().Cut(NetworkProxy::kEvery);
    game->Network().SetDelay(0, 0);
    world.Step(0.1);
    // Proves that the interruption hit the intended moment; without this, both values of the
    // parameter could end up testing the same case.
    ASSERT_EQ(Account().numPayments, moment == PurchaseMoment::BeforeTheAnswer ? 1 : 0);
    if (mishap == PurchaseMishap::Cut) world.Step(15);

    // The log is collected before each relaunch, because the check after the second one relies on
    // seeing that launch alone.
    std::string logs = game->Log();
    Relaunch();
    // 60 gems plus one pack of 80 make 140; a purchase credited twice would give 220.
    EXPECT_TRUE(Holds(500, 140));
    logs += game->Log();

    // It is confirmed by now, and the shop works on.
    Relaunch();
    game->Tap("HardMoneyButton");
    EXPECT_THAT(game->Log(), testing::Not(testing::HasSubstr("google.notify")));
    game->Tap("GemPack0");
    game->Tap("StoreSheet/ConfirmButton");
    EXPECT_TRUE(Holds(500, 220));
    EXPECT_EQ(Account().numPayments, 2);

    logs += game->Log() + ReadFile(game->Profile() + "/journal.jsonl").value();
    // The exchange with the server must appear in the collected text, or the search for secrets
    // below would pass on logs that never covered it.
    EXPECT_THAT(logs, testing::HasSubstr("google.notify"));
    for (const char* secret : {"sandbox:dice.", "purchaseToken", "signature"}) {
        EXPECT_EQ(logs.find(secret), std::string::npos) << secret;
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, InterruptedPurchase,
                         testing::Combine(testing::Values(PurchaseMoment::BeforeTheRequest,
                                                          PurchaseMoment::BeforeTheAnswer),
                                          testing::Values(PurchaseMishap::Killed, PurchaseMishap::Cut)));

// The server goes down while it verifies a purchase, with or without having credited it, and comes back. The
// game asks once more after its next login and takes either answer as done.
class PurchaseOnALostServer : public SlowPurchase, public testing::WithParamInterface<PurchaseMoment> {};

TEST_P(PurchaseOnALostServer, IsAskedAgainAfterTheNextLoginAndCreditedOnce) {
    Enter();
    BuyOnASlowLink(GetParam());
    world.Server().Restart();
    game->Network().Cut(NetworkProxy::kEvery);
    game->Network().SetDelay(0, 0);
    // Waiting for the start scene first matters: the old menu may still be up, and waiting for
    // MainScene alone could be satisfied by it.
    ASSERT_TRUE(world.StepUntil([&] { return game->State()["scene"] == "StartScene"; }));
    game->Await("MainScene");
    // The same total is expected for both moments, whether the server had credited the pack before
    // it went down or does so when asked again.
    EXPECT_TRUE(Holds(500, 140));

    // Without a restart, the shop sells again.
    game->Tap("HardMoneyButton");
    game->Tap("GemPack0");
    game->Tap("StoreSheet/ConfirmButton");
    EXPECT_TRUE(Holds(500, 220));
    EXPECT_EQ(Account().numPayments, 2);

    // Both are confirmed at the store, so the next start asks for nothing.
    Relaunch();
    game->Tap("HardMoneyButton");
    EXPECT_THAT(game->Log(), testing::Not(testing::HasSubstr("google.notify")));
    EXPECT_TRUE(Holds(500, 220));
}

INSTANTIATE_TEST_SUITE_P(Shop, PurchaseOnALostServer,
                         testing::Values(PurchaseMoment::BeforeTheRequest, PurchaseMoment::BeforeTheAnswer));

}  // namespace
}  // namespace pipfort
