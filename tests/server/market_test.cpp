/*
 * Checks the market's offers over a whole cycle: how long a list holds, what buying from it costs
 * and how often it can be refreshed early. Requests go through the logged-in game client, while
 * Seed and Me set and read the stored player directly, so each answer can be compared with what
 * was really kept. Time passes only through the server's clock, which lets a test stop one second
 * before a cycle ends.
 */
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

class MarketTest : public ServerFixture {
protected:
    Record Market() { return ExpectOk(_game->Act("market.get")); }
    // The list as text, so that a difference in any field of any offer shows in one comparison.
    static std::string OffersOf(const Record& market) { return market->Get("list").ToString(); }
    static Record At(int position) { return MakeRecord({{"pos", position}}); }
};

TEST_F(MarketTest, TheListAndItsRefreshTimeHoldUntilTheCycleEnds) {
    const Record first = Market();
    EXPECT_EQ(IntOf(first, "timeLeft"), variables::kBlackMarketCycleTime);
    EXPECT_EQ(RecordsOf(first, "list").at(0)->SafeGetString("currency"), "ad");

    // One second short of the end, so timeLeft must be 1. The restart in between shows that the
    // list and its time are stored and not just held in memory.
    _server.Advance(variables::kBlackMarketCycleTime - 1);
    _server.Restart();
    _game = LogIn(kGamePath, _me);
    const Record last = Market();
    EXPECT_EQ(IntOf(last, "timeLeft"), 1);
    EXPECT_EQ(OffersOf(last), OffersOf(first));
    // Costs no money, as the first offer is paid for with an ad. It also gives the isBought check
    // on the next list something to prove.
    ExpectOk(_game->Act("market.buy", At(1)));

    _server.Advance(1);
    // Must come before the next Market() call: position 2 was not bought, yet an offer of the
    // ended cycle is no longer for sale.
    ExpectRefused("market.buy", At(2), "noSuchOffer");
    const Record next = Market();
    EXPECT_EQ(IntOf(next, "timeLeft"), variables::kBlackMarketCycleTime);
    EXPECT_EQ(RecordsOf(next, "list").at(0)->Get("isBought"), Value(false));
}

TEST_F(MarketTest, EachKindOfOfferSellsOnceInItsOwnCurrency) {
    Market();
    Seed([](Player& player) {
        player.softMoney = 100;
        player.hardMoney = 10;
        // Each entry reads position, kind, id, amount, currency, price. Entry 2 thus sells 4 cards
        // of type 30 for 100 softMoney.
        player.market = {{1, "hardMoney", 0, 8, "ad", 0},
                         {2, "card", 30, 4, "softMoney", 100},
                         {3, "chest", 11, 1, "hardMoney", 18},
                         {4, "softMoney", 0, 50, "hardMoney", 1}};
    });
    // 10 hardMoney is too little for the chest at 18. Offer 1 then adds 8, which makes exactly 18,
    // and the chest leaves 0.
    ExpectRefused("market.buy", At(3), "notEnoughMoney");
    ExpectRefused("market.buy", At(5), "noSuchOffer");

    ExpectOk(_game->Act("market.buy", At(1)));
    const Record cards = _game->Act("market.buy", At(2));
    EXPECT_EQ(cards->Get("reward").ToString(), R"({"type":"card","id":30,"amount":4})");
    EXPECT_FALSE(cards->ContainsKey("chestRewards"));
    EXPECT_TRUE(Me().dice.at(30) == (OwnedDice{GameTables().diceTypes.at(30).startLevel, 4}));
    EXPECT_EQ(Me().softMoney, 0);
    EXPECT_EQ(IntOf(_game->Act("market.buy", At(3))->GetRecord("chestRewards"), "id"), 11);
    EXPECT_EQ(Me().hardMoney, 0);

    // Both balances are 0 by now, so this also fixes the order of the checks: a sold offer says
    // alreadyBought before the money is looked at.
    for (const int position : {1, 2, 3}) ExpectRefused("market.buy", At(position), "alreadyBought");
    ExpectRefused("market.buy", At(4), "notEnoughMoney");
}

TEST_F(MarketTest, EarlyRefreshesAreCountedPricedAndLimitedForEachCycle) {
    const std::string first = OffersOf(Market());
    // Puts the refreshes a minute into the cycle. The timeLeft check below can then tell that they
    // changed the offers but did not start the cycle anew.
    _server.Advance(60);
    for (int i = 0; i < variables::kBlackMarketMaxAd; ++i) ExpectOk(_game->Act("market.resetAds"));
    ExpectRefused("market.resetAds", nullptr, "limitReached");

    // The price rises or falls with the number of paid refreshes so far, and the length of the
    // table is their limit. At each price one coin less is refused and the exact sum leaves 0.
    for (const int price : variables::kBlackMarketBuyPrice) {
        Seed([price](Player& player) { player.softMoney = price - 1; });
        ExpectRefused("market.resetSoft", nullptr, "notEnoughMoney");
        Seed([](Player& player) { ++player.softMoney; });
        ExpectOk(_game->Act("market.resetSoft"));
        EXPECT_EQ(Me().softMoney, 0);
    }
    ExpectRefused("market.resetSoft", nullptr, "limitReached");
    const Record refreshed = Market();
    EXPECT_NE(OffersOf(refreshed), first);
    EXPECT_EQ(IntOf(refreshed, "timeLeft"), variables::kBlackMarketCycleTime - 60);

    // The menu may read the counts before it asks for the new list.
    _server.Advance(variables::kBlackMarketCycleTime);
    const Record attributes = ValuesOf(_game->Ask("kit/attr.getAll"));
    EXPECT_EQ(IntOf(attributes, "blackMarketAdCount"), 0);
    EXPECT_EQ(IntOf(attributes, "blackMarketBuyCount"), 0);
}

}  // namespace
}  // namespace pipfort::server
