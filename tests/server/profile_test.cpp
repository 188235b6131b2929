/*
 * Checks what players can read and change in their own profile, and what others get to see of it.
 * Requests go over the fixture's game connection, while Seed puts the stored player into the state
 * a case needs and Me reads it back. Limits are mostly tried from both sides: one coin, card or
 * gem short is refused, the exact amount is accepted. Refusals of actions go through
 * ExpectRefused, which also compares the player before and after.
 */
#include "server/auth/accounts.h"
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using testing::ElementsAre;

class ProfileTest : public ServerFixture {
protected:
    // ValuesOf turns the answer's list of keys and values into one record, so tests can look
    // attributes up by name.
    Record Attributes() { return ValuesOf(ExpectOk(_game->Ask("kit/attr.getAll"))); }

    std::string SetAttribute(const std::string& key, const Value& value) {
        return CodeOf(_game->Ask("kit/attr.set", MakeRecord({{"key", key}, {"val", value}})));
    }

    static Record DeckChange(int deckId, const std::vector<int>& deck) {
        return MakeRecord({{"deckID", deckId}, {"deck", ListOf(deck)}});
    }
};

TEST_F(ProfileTest, VariablesArriveInExactlyTheKindsTheClientReads) {
    const Record variables = ValuesOf(ExpectOk(_game->Ask("kit/vars.getAll")));
    // A key sent twice would collapse into one entry in ValuesOf, so this counts distinct names.
    EXPECT_EQ(variables->Count(), 36);
    for (const auto& [key, value] : *variables) {
        // Three variables must be floats, one is a list of integers and the rest must be integers.
        // A new variable of another kind fails here until it gets a branch of its own.
        if (key == "criticalChance" || key == "botWinRate" || key == "botLosestreakWinRate") {
            EXPECT_TRUE(value.Is<float>()) << key;
        } else if (key == "blackMarketBuyPrice") {
            EXPECT_TRUE(value.AsList()->at(0).Is<int>());
        } else {
            EXPECT_TRUE(value.Is<int>()) << key;
        }
    }
    // The tutorial buys four dice with the starting mana.
    EXPECT_GE(IntOf(variables, "spellPoints"), 10 * IntOf(variables, "diceCost"));
}

TEST_F(ProfileTest, ANewPlayerHasNoMatchesFullKeysAndThreeDecksOfOwnedDice) {
    const Record attributes = Attributes();
    EXPECT_EQ(attributes->Count(), 29);
    EXPECT_EQ(IntOf(attributes, "gameCount"), 0);
    EXPECT_EQ(IntOf(attributes, "ratingLevel"), 1);
    EXPECT_EQ(IntOf(attributes, "pveKeys"), variables::kPveKeysMax);

    // The ids of the owned dice in the order user.info lists them. Each deck is compared with this
    // list element by element, so order and value kind count as well as the ids.
    std::vector<Value> owned;
    for (const Record& tower : RecordsOf(ExpectOk(_game->Act("user.info")), "towers"))
        owned.push_back(tower->Get("itemID"));
    EXPECT_EQ(IntOf(attributes, "towerCount"), kDeckSize);
    for (const char* deck : {"deck0", "deck1", "deck2"})
        EXPECT_TRUE(*attributes->GetList(deck) == owned) << deck;
}

TEST_F(ProfileTest, TheLevelFollowsTheRatingBothWaysAndTheRecordOnlyUp) {
    const int third = GameTables().ratingLevels.at(3).rating;
    // The rating at which level 3 starts gives 3 and one point less gives 2; the other rows reach
    // the highest and lowest levels. The million has to come before the zero, because the check
    // after the loop shows that the record stayed up when the rating fell.
    for (const auto& [rating, level] : {std::pair{third, 3}, {third - 1, 2}, {1'000'000, 10}, {0, 1}}) {
        Seed([rating = rating](Player& player) { player.rating = rating; });
        EXPECT_EQ(IntOf(Attributes(), "ratingLevel"), level) << rating;
    }
    EXPECT_EQ(IntOf(Attributes(), "ratingRecord"), 1'000'000);
}

TEST_F(ProfileTest, AClientSetsOnlyItsDeckAvatarAndSocialProfile) {
    const Player before = Me();
    // The first four are real fields that a client may not write, the last does not exist; the
    // answer is the same for all.
    for (const char* key : {"hardMoney", "rating", "pvpVipMode", "avatarURL", "nonsense"}) {
        EXPECT_EQ(SetAttribute(key, 1), "attributeReadOnly") << key;
    }
    // The decks are numbered 0 to 2, so 3 is the first number past the end.
    EXPECT_EQ(SetAttribute("deckID", 3), "paramsWrong");
    EXPECT_EQ(SetAttribute("avatarID", -1), "paramsWrong");
    EXPECT_EQ(SetAttribute("facebook", std::string(5000, 'x')), "stringTooLong");
    // Compares the whole stored player, so a refused request that had changed some other field
    // would show up too.
    EXPECT_TRUE(Me() == before);

    EXPECT_EQ(SetAttribute("deckID", 2), "ok");
    EXPECT_EQ(SetAttribute("avatarID", 4), "ok");
    // The avatar URL, read-only above, changes in this indirect way: it is taken from
    // "photo_small" in the social profile.
    EXPECT_EQ(SetAttribute("facebook", R"({"id":"7","photo_small":"https://example.org/7"})"), "ok");
    const Record attributes = Attributes();
    EXPECT_EQ(IntOf(attributes, "deckID"), 2);
    EXPECT_EQ(IntOf(attributes, "avatarID"), 4);
    EXPECT_EQ(attributes->SafeGetString("avatarURL"), "https://example.org/7");

    // Text that is not JSON is accepted, but the picture from the earlier profile goes away with
    // it.
    EXPECT_EQ(SetAttribute("facebook", "[not json"), "ok");
    EXPECT_EQ(Me().avatarURL, "");
}

TEST_F(ProfileTest, OtherPlayersShowOnlyTheirPublicAttributes) {
    const int otherId = _server.CreateAccount().id;
    _server.SeedPlayer(otherId, [](Player& player) { player.rating = 260; });
    // Ties the login "bob" to the other account, which lets getByLogin find by provider and login
    // the player that getMulti finds by id.
    _server.Context().accounts.Bind({"fb", "bob", "bob-token"}, otherId);
    const auto getMulti = [&](int userId, const char* key) {
        return _game->Ask("kit/attr.getMulti",
                          MakeRecord({{"keys", MakeList({"rating", key})}, {"userID", userId}}));
    };
    const auto getByLogin = [&](const char* key, const char* login) {
        return _game->Ask("kit/attr.get",
                          MakeRecord({{"key", key}, {"login", login}, {"provider", "fb"}, {"userName", ""}}));
    };

    // Comparing the whole text shows that the two requested attributes came back and nothing else.
    EXPECT_EQ(ValuesOf(getMulti(otherId, "towerCount"))->ToJSONString(), R"({"rating":260,"towerCount":5})");
    const Record level = ExpectOk(getByLogin("ratingLevel", "bob"));
    EXPECT_EQ(level->SafeGetString("key"), "ratingLevel");
    EXPECT_EQ(IntOf(level, "val"), 3);

    // "rating" is public and is asked for along with the private key, yet the refusal covers the
    // whole request: no "data" comes back, not even the public part.
    const Record refused = getMulti(otherId, "hardMoney");
    EXPECT_EQ(CodeOf(refused), "attributePrivate");
    EXPECT_FALSE(refused->ContainsKey("data"));
    EXPECT_EQ(CodeOf(getByLogin("deck0", "bob")), "attributePrivate");
    EXPECT_EQ(CodeOf(getByLogin("rating", "nobody")), "userNotFound");
    EXPECT_EQ(CodeOf(getMulti(999, "avatarID")), "userNotFound");
}

TEST_F(ProfileTest, ANameIsStoredAsTypedUnlessBlankTooLongOrUnprintable) {
    // Quotes, markup, a format placeholder, SQL and characters beyond ASCII: the name has to pass
    // through the database and both message encodings unchanged.
    const std::string hostile = R"(<b>Ёж</b> "{0}" \'); DROP TABLE players;-- 🎲)";
    ExpectOk(_game->Act("user.setName", MakeRecord({{"name", hostile}})));
    EXPECT_EQ(_game->Act("user.info")->SafeGetString("name"), hostile);

    ExpectRefused("user.setName", MakeRecord({{"name", "  "}}), "paramsWrong");
    ExpectRefused("user.setName", MakeRecord({{"name", "two\nlines"}}), "paramsWrong");
    ExpectRefused("user.setName", MakeRecord({{"name", std::string(65, 'x')}}), "stringTooLong");
}

TEST_F(ProfileTest, ADeckIsFiveDistinctOwnedTypes) {
    // Too short, a type twice at the right length, too long, and a type the player lacks. The
    // fifth deck is a valid one, so there it is the deck number 3 that is refused.
    ExpectRefused("deck.replace", DeckChange(0, {1, 2, 3, 4}), "wrongDeck");
    ExpectRefused("deck.replace", DeckChange(0, {1, 2, 3, 4, 4}), "wrongDeck");
    ExpectRefused("deck.replace", DeckChange(0, {1, 2, 3, 4, 5, 5}), "wrongDeck");
    ExpectRefused("deck.replace", DeckChange(0, {1, 2, 3, 4, 9}), "diceNotOwned");
    ExpectRefused("deck.replace", DeckChange(3, {5, 4, 3, 2, 1}), "paramsWrong");
    ExpectRefused("deck.set", MakeRecord({{"deckID", -1}}), "paramsWrong");

    // Type 9 was refused above; owning it is all that changes before it is accepted.
    Seed([](Player& player) { player.dice[9] = {.level = 3}; });
    ExpectOk(_game->Act("deck.replace", DeckChange(1, {9, 4, 3, 2, 1})));
    // Replacing deck 1 does not select it; that takes this second request. Deck 0 keeps its first
    // content throughout.
    ExpectOk(_game->Act("deck.set", MakeRecord({{"deckID", 1}})));
    EXPECT_THAT(Me().ActiveDeck(), ElementsAre(9, 4, 3, 2, 1));
    EXPECT_THAT(Me().decks[0], ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ProfileTest, AnUpgradeTakesCardsAndCoinsAndStopsAtTheTopLevel) {
    const Record fire = MakeRecord({{"itemID", 1}});
    const int level = variables::kMaxTowerLevel - 1;
    // The row at the current level holds the price of leaving it, here that of the last possible
    // step.
    const DiceLevelRow step = GameTables().diceTypes.at(1).levels.at(level);
    const auto hold = [&](int cards, int coins) {
        Seed([&](Player& player) {
            player.dice[1] = {level, cards};
            player.softMoney = coins;
        });
    };

    ExpectRefused("deck.upgrade", MakeRecord({{"itemID", 44}}), "diceNotOwned");
    // One card short with enough coins, then one coin short with enough cards, so each refusal has
    // a single cause.
    hold(step.levelupCards - 1, step.levelupPrice);
    ExpectRefused("deck.upgrade", fire, "notEnoughCards");
    hold(step.levelupCards, step.levelupPrice - 1);
    ExpectRefused("deck.upgrade", fire, "notEnoughMoney");

    // Three cards beyond the price must remain as the new count, while the coins come out at
    // exactly 0.
    hold(step.levelupCards + 3, step.levelupPrice);
    // The base plus this one step: the levels below were seeded, not bought, and add nothing.
    EXPECT_EQ(IntOf(_game->Act("deck.upgrade", fire), "criticalDamage"),
              variables::kBaseCriticalDamage + step.levelupCrit);
    EXPECT_TRUE(Me().dice[1] == (OwnedDice{level + 1, 3}));
    EXPECT_EQ(Me().softMoney, 0);
    // The player now has 0 coins and 3 cards, yet the answer names the level and not the lack of
    // either.
    ExpectRefused("deck.upgrade", fire, "maxLevel");
}

TEST_F(ProfileTest, ARatingResetCostsGemsAndKeepsTheRecord) {
    ExpectRefused("user.resetRate", nullptr, "nothingToReset");
    Seed([](Player& player) {
        player.rating = 500;
        player.gameCount = 30;
        player.gameWinCount = 20;
        player.hardMoney = variables::kResetRatePrice - 1;
    });
    ExpectRefused("user.resetRate", nullptr, "notEnoughMoney");

    // One more gem makes exactly the price, which is why the gems can be checked for 0 together
    // with the rating and the match counts.
    Seed([](Player& player) { ++player.hardMoney; });
    ExpectOk(_game->Act("user.resetRate"));
    const Player me = Me();
    EXPECT_THAT((std::array{me.rating, me.gameCount, me.gameWinCount, me.hardMoney}), testing::Each(0));
    EXPECT_EQ(me.ratingLevel, 1);
    EXPECT_EQ(me.ratingRecord, 500);
}

}  // namespace
}  // namespace pipfort::server
