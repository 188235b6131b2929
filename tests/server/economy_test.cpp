/*
 * Checks how chests, money, keys, bonuses and purchases change a player. The usual path is to seed
 * the stored player, send a request over the game connection, and compare the reply and the player
 * read back with the game tables. Chest rewards go through one shared check, which needs a copy of
 * the player as it was just before the chest was opened. Time limits are crossed by advancing the
 * server's clock, so the order of claims and advances matters.
 */
#include <set>

#include <fmt/format.h>

#include "server/core/scheduler.h"
#include "server/game/allowances.h"
#include "server/game/belongings.h"
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class EconomyTest : public ServerFixture {
protected:
    // Taken from the server's scheduler, so that times written into a seeded player are on the
    // same clock as the server's own.
    std::int64_t Now() { return _server.Context().scheduler.UnixTime(); }

    // Expects that the player, as given, has gained exactly what the chest is said to hold.
    void ExpectChestCredited(Player expected, const Record& chest, int chestId) {
        ASSERT_TRUE(chest);
        EXPECT_EQ(IntOf(chest, "id"), chestId);
        EXPECT_FALSE(RecordsOf(chest, "rewards").empty());
        for (const Record& reward : RecordsOf(chest, "rewards")) {
            const int type = IntOf(reward, "id");
            // A type the player did not own enters at its start level, and the reward's whole
            // amount is still added as cards: none is used up by unlocking the die.
            if (!expected.dice.contains(type))
                expected.dice[type].level = GameTables().diceTypes.at(type).startLevel;
            expected.dice[type].cards += IntOf(reward, "amount");
        }
        const Player me = Me();
        EXPECT_TRUE(me.dice == expected.dice);
        EXPECT_EQ(me.softMoney, expected.softMoney + IntOf(chest, "softMoney"));
        EXPECT_EQ(me.hardMoney, expected.hardMoney + IntOf(chest, "hardMoney"));
    }

    static Record RoadStep(int id, bool isVip) { return MakeRecord({{"id", id}, {"isVip", isVip}}); }

    Record Purchase(const std::string& token, const std::string& productId) {
        return _game->Ask("kit/payment/google.notify", MakeRecord({{"token", token}, {"itemID", productId}}));
    }

    Record ClaimDailyBonus() {
        return _game->Ask("kit/logic.incVar", MakeRecord({{"name", "login"}, {"treeID", 1}}));
    }

    // The node's name tells the state: "day_3" can be claimed, "day_3_wait" not until the next
    // day.
    std::string DailyBonusNode() {
        const Record node = RecordsOf(_game->Ask("kit/logic.get"), "logic").at(0)->GetRecord("node");
        EXPECT_EQ(IntOf(node, "treeID"), 1);
        return node->SafeGetString("name");
    }
};

TEST_F(EconomyTest, TheShopSellsTheChestsOfThePlayersOwnLevelByPosition) {
    const RatingLevelRow level = GameTables().ratingLevels.at(4);
    // Positions in a request count from 1, so the id 2 below means index 1 here.
    const ShopChestRow offer = level.shopChests.at(1);
    const Record second = MakeRecord({{"id", 2}});
    Seed([&](Player& player) {
        player.rating = level.rating;
        player.hardMoney = offer.price - 1;
    });
    ExpectRefused("chest.buy", second, "notEnoughMoney");
    for (const int position : {0, 4})
        ExpectRefused("chest.buy", MakeRecord({{"id", position}}), "noSuchOffer");

    // One gem more makes the balance exactly the price, so the purchase must leave 0.
    Seed([](Player& player) { ++player.hardMoney; });
    Player paid = Me();
    paid.hardMoney = 0;
    ExpectChestCredited(paid, _game->Act("chest.buy", second)->GetRecord("chestRewards"), offer.chestID);
}

TEST_F(EconomyTest, ChestsKeepTheirRangesAndChancesAndInTimeYieldEveryDice) {
    constexpr int kMagicChest = 14;
    constexpr int kOpened = 2000;
    const ChestRow& row = GameTables().chests.at(kMagicChest);
    Player player = Me();
    int legendaries = 0;
    for (int i = 0; i < kOpened; ++i) {
        // The chest credits the local `player`, so dice and cards pile up over the openings for
        // the two checks after the loop.
        const Record chest = OpenChest(_server.Context(), player, kMagicChest);
        ASSERT_THAT(IntOf(chest, "softMoney"), AllOf(Ge(row.softMoneyMin), Le(row.softMoneyMax)));
        std::set<int> types;
        for (const Record& reward : RecordsOf(chest, "rewards")) {
            ASSERT_TRUE(types.insert(IntOf(reward, "id")).second) << "one type in two slots";
            legendaries += GameTables().diceTypes.at(IntOf(reward, "id")).rarity == 4;
        }
    }
    // One legendary is 100 / 2000 = 0.05 points, so the margin of 4 allows for 80 of them. The
    // spread of a chance is widest at 50 percent, about 1.1 points over 2000 draws, so the margin
    // is over three times that.
    EXPECT_NEAR(100.0 * legendaries / kOpened, row.slots.back().percent, 4);
    EXPECT_EQ(player.dice.size(), GameTables().diceTypes.size());
    // So many openings bring type 1 to the cap, where further cards no longer count.
    EXPECT_EQ(player.dice.at(1).cards, kMaxCardsHeld);
}

TEST_F(EconomyTest, GemsConvertOnlyAtAListedRate) {
    const auto [gems, coins] = *GameTables().coinsForGems.begin();
    const Record offer = MakeRecord({{"hardMoney", gems}});
    // One gem short of a listed amount is refused, not rounded to the nearest offer.
    for (const int amount : {-gems, 0, gems - 1})
        ExpectRefused("money.convert", MakeRecord({{"hardMoney", amount}}), "noSuchOffer");

    const Player before = Me();
    const Record balances = ExpectOk(_game->Act("money.convert", offer));
    EXPECT_EQ(IntOf(balances, "hardMoney"), before.hardMoney - gems);
    EXPECT_EQ(IntOf(balances, "softMoney"), before.softMoney + coins);
    ExpectRefused("money.convert", offer, "notEnoughMoney");
}

TEST_F(EconomyTest, EachSideOfARoadStepPaysOnceByTheRecordRating) {
    const RoadStepRow coinStep = GameTables().road.at(1);
    const RoadStepRow chestStep = GameTables().road.at(3);
    ExpectRefused("user.levelReward", RoadStep(1, false), "notEnoughRating");
    ExpectRefused("user.levelReward", RoadStep(999, false), "noSuchReward");
    // Only the record is raised, not the current rating, and it opens step 1 as well as step 3.
    Seed([&](Player& player) { player.ratingRecord = chestStep.rating; });
    ExpectRefused("user.levelReward", RoadStep(3, true), "notVip");

    const int coins = Me().softMoney;
    EXPECT_FALSE(ExpectOk(_game->Act("user.levelReward", RoadStep(1, false)))->ContainsKey("chestRewards"));
    EXPECT_EQ(Me().softMoney, coins + coinStep.common.softMoney);

    Seed([](Player& player) { player.pvpVipMode = true; });
    for (const bool isVip : {true, false}) {
        // Copied anew on each round, as the first side's chest has already changed the dice and
        // money.
        const Player before = Me();
        const Record chest = _game->Act("user.levelReward", RoadStep(3, isVip))->GetRecord("chestRewards");
        ExpectChestCredited(before, chest, (isVip ? chestStep.vip : chestStep.common).chestID);
        ExpectRefused("user.levelReward", RoadStep(3, isVip), "alreadyReceived");
    }
}

TEST_F(EconomyTest, TheCoopChestCostsCardsAndKeepsTheRest) {
    // Twice the price less one pays for one chest and leaves the price less one, a single card
    // short of a second.
    Seed([](Player& player) { player.pveCards = 2 * variables::kPveChestCards - 1; });
    const Player before = Me();
    ExpectChestCredited(before, _game->Act("pveChest.open")->GetRecord("chestRewards"),
                        GameTables().ratingLevels.at(1).chestPVE);
    EXPECT_EQ(Me().pveCards, variables::kPveChestCards - 1);
    ExpectRefused("pveChest.open", nullptr, "notEnoughCards");
}

TEST_F(EconomyTest, ALossOffersOneAdChestAFewTimesADay) {
    const auto finishMatch = [&](bool lost) {
        Seed([&](Player& player) { OfferLossChest(player, lost, Now()); });
    };
    finishMatch(true);
    // A match that is not lost takes back the offer the loss before it made.
    finishMatch(false);
    ExpectRefused("chest.loseAds", nullptr, "noChest");

    for (int i = 0; i < variables::kChestPvpLoseMaxAd; ++i) {
        finishMatch(true);
        const Player before = Me();
        ExpectChestCredited(before, _game->Act("chest.loseAds")->GetRecord("chestRewards"),
                            GameTables().ratingLevels.at(1).chestPVPLose);
        ExpectRefused("chest.loseAds", nullptr, "noChest");
    }
    // With the day's allowance used up, a loss makes no offer at all.
    finishMatch(true);
    ExpectRefused("chest.loseAds", nullptr, "noChest");

    _server.Advance(variables::kChestPvpLoseAdPeriod);
    finishMatch(true);
    ExpectOk(_game->Act("chest.loseAds"));
}

TEST_F(EconomyTest, KeysComeBackByAdsByGemsAndByTime) {
    const auto spendAll = [&] {
        Seed([&](Player& player) {
            while (player.pveKeys > 0) SpendPveKey(player, Now());
            // Caught inside the callback, so the refusal does not break off the Seed that holds
            // the spending.
            EXPECT_THROW(SpendPveKey(player, Now()), Refusal);
        });
    };
    ExpectRefused("pveKeys.buy", nullptr, "keysFull");
    ExpectRefused("pveKeys.ads", nullptr, "keysFull");

    spendAll();
    for (int i = 0; i < variables::kPveKeysMaxAdCount; ++i) ExpectOk(_game->Act("pveKeys.ads"));
    // From none, each ad has given one key, so the count of keys equals the count of ads.
    EXPECT_EQ(Me().pveKeys, variables::kPveKeysMaxAdCount);
    ExpectRefused("pveKeys.ads", nullptr, "limitReached");

    Seed([](Player& player) { player.hardMoney = variables::kPveKeysRefreshPrice; });
    ExpectOk(_game->Act("pveKeys.buy"));
    // Bought on top of the keys from ads, the refill ends at the maximum rather than above it.
    EXPECT_EQ(Me().pveKeys, variables::kPveKeysMax);
    spendAll();
    ExpectRefused("pveKeys.buy", nullptr, "notEnoughMoney");

    // One second before the refill nothing has come back, and the answer says so: 1 second left.
    _server.Advance(variables::kPveKeysRefreshPeriod - 1);
    const Record early = _game->Act("user.info");
    EXPECT_EQ(IntOf(early, "pveKeysTimeLeft"), 1);
    EXPECT_FALSE(early->ContainsKey("serverNotify"));

    _server.Advance(variables::kPveKeysMaxAdPeriod);
    EXPECT_EQ(_game->Ask("kit/user.ping")->Get("serverNotify").ToString(),
              R"([{"_type":"user.pveKeys","type":"user.pveKeys","val":5},)"
              R"({"_type":"user.pveKeysAds","type":"user.pveKeysAds","val":3}])");
    // The changes are told once, so the next ping is silent.
    EXPECT_FALSE(_game->Ask("kit/user.ping")->ContainsKey("serverNotify"));
}

TEST_F(EconomyTest, TheDailyBonusPaysOnceADayAndStartsOverAfterTheLast) {
    for (const auto& [day, prize] : GameTables().dailyRewards) {
        SCOPED_TRACE(day);
        EXPECT_EQ(DailyBonusNode(), fmt::format("day_{}", day));
        const Player before = Me();
        const Record notice = RecordsOf(ExpectOk(ClaimDailyBonus()), "serverNotify").at(0);
        EXPECT_EQ(notice->SafeGetString("type"), "logic.exitNode");
        EXPECT_EQ(IntOf(notice, "treeID"), 1);
        EXPECT_EQ(CodeOf(ClaimDailyBonus()), "alreadyReceived");

        const Record result = RecordsOf(notice, "results").at(0);
        if (prize.chestID != 0) {
            EXPECT_EQ(result->SafeGetString("type"), "chestContents");
            ExpectChestCredited(before, result, prize.chestID);
        } else {
            EXPECT_THAT(result->SafeGetString("name"), testing::AnyOf("softMoney", "hardMoney"));
            // Both balances are compared, so a prize in one currency must leave the other as it
            // was.
            EXPECT_EQ(Me().softMoney, before.softMoney + prize.softMoney);
            EXPECT_EQ(Me().hardMoney, before.hardMoney + prize.hardMoney);
        }
        // After day 2 this is 2 % 7 + 1 = 3, "day_3_wait"; after day 7 it wraps to "day_1_wait".
        EXPECT_EQ(DailyBonusNode(), fmt::format("day_{}_wait", day % 7 + 1));
        _server.Advance(variables::kDay);
    }
    EXPECT_EQ(DailyBonusNode(), "day_1");
}

TEST_F(EconomyTest, ASocialLoginPaysOncePerAccount) {
    const auto claim = [&] {
        return CodeOf(_game->Ask("kit/logic.incVar", MakeRecord({{"name", "fb_login"}})));
    };
    const int gems = Me().hardMoney;
    EXPECT_EQ(claim(), "noSocialProfile");
    // An empty profile object is enough to count as a social login.
    Seed([](Player& player) { player.facebook = "{}"; });
    EXPECT_EQ(claim(), "ok");
    const int paid = Me().hardMoney;
    EXPECT_GT(paid, gems);
    EXPECT_EQ(claim(), "alreadyReceived");
    EXPECT_EQ(Me().hardMoney, paid);
}

TEST_F(EconomyTest, APurchaseIsCreditedOnceAndEveryAnswerEchoesItsToken) {
    const std::string token = "sandbox:dice.gems_1:a1";
    const int gems = Me().hardMoney;
    const auto expectAnswer = [&](const std::string& sent, const char* productId, const char* code) {
        const Record answer = Purchase(sent, productId);
        EXPECT_EQ(CodeOf(answer), code);
        EXPECT_EQ(answer->SafeGetString("token"), sent);
    };
    // The token names its product, and a claim for another is refused without using the token up:
    // it still pays below.
    expectAnswer(token, "dice.gems_6", "invalidPurchase");
    expectAnswer("forged", "dice.gems_1", "invalidPurchase");
    expectAnswer("sandbox:dice.gold:a1", "dice.gold", "noSuchItem");
    expectAnswer(token, "dice.gems_1", "ok");

    _server.Restart();
    // Neither a restart nor a different account makes a spent token good again.
    for (const LocalServer::Account& account : {_me, _server.CreateAccount()}) {
        _game = LogIn(kGamePath, account);
        expectAnswer(token, "dice.gems_1", "transactionExists");
    }
    EXPECT_EQ(Me().hardMoney, gems + GameTables().gemsOfProduct.at("dice.gems_1"));
    EXPECT_EQ(Me().numPayments, 1);
}

TEST_F(EconomyTest, EachPassTurnsOnItsOwnMode) {
    ExpectOk(Purchase("sandbox:dice.vip_pve:1", "dice.vip_pve"));
    const Record attributes = ValuesOf(_game->Ask("kit/attr.getAll"));
    EXPECT_EQ(IntOf(attributes, "pveVipMode"), 1);
    EXPECT_EQ(IntOf(attributes, "pvpVipMode"), 0);
    // The pass raises the stock of keys at once, not at the next refill.
    EXPECT_EQ(IntOf(attributes, "pveKeys"), variables::kPveKeysMaxVip);

    ExpectOk(Purchase("sandbox:dice.vip:1", "dice.vip"));
    EXPECT_EQ(IntOf(ValuesOf(_game->Ask("kit/attr.getAll")), "pvpVipMode"), 1);
}

}  // namespace
}  // namespace pipfort::server
