// Requests of every kind in any order, with fields that are missing, mistyped or at some edge.
#include "tests/support/mischief.h"

#include "data/haxe_serializer.h"
#include "tests/server/match_fixture.h"
#include "tests/support/stepped_engine.h"

namespace pipfort::server {
namespace {

// Throws randomly drawn requests at a live server on behalf of two players. SendOne draws a
// sample, swaps some of its values for awkward ones, sends it and checks the code that comes back;
// the test repeats this and then looks at the log and at both stored players. Connections are kept
// from one round to the next, so a request meets whatever session or match state the earlier ones
// left behind.
class ServerMischief : public MatchFixture {
protected:
    struct Sample {
        const char* path;
        const char* type;
        // Empty rather than null by default, because SendOne walks over the fields of whichever
        // sample it draws.
        Record fields = MakeRecord();
    };

    // Each is accepted as it stands, at the right moment.
    std::vector<Sample> Samples() {
        // Drawn once per call, so the samples of one round agree on user, number and flag. The
        // sender is picked separately in SendOne, so a request may name its own sender or the
        // other player.
        const int user = _chance.OneOf({_me.id, _other.id});
        const int small = _chance.Between(1, 5);
        const bool flag = _chance.OneIn(2);
        const auto with = [](const char* actionId, Record fields) {
            fields->Set("actionID", actionId);
            return fields;
        };
        const auto action = [&](const char* actionId, const Record& fields = MakeRecord()) {
            return Sample{kGamePath, "kit/action.self", with(actionId, fields)};
        };
        const auto event = [&](const char* actionId, const Record& fields = MakeRecord()) {
            return Sample{kRoomPath, "kit/room.event", with(actionId, fields)};
        };
        // Login, bind and exists share this record, so it holds both the device credentials and
        // the account's own pair, whichever provider is drawn.
        const Record identity = MakeRecord({{"provider", _chance.OneOf({"fb", "dvid", "__"})},
                                            {"login", "device"},
                                            {"auth", "proof"},
                                            {"id", user},
                                            {"resetInternalAuth", flag},
                                            {"loginInt", _me.login},
                                            {"authInt", _me.password}});
        // Shared by the four attribute requests: get and set go by "key", set also takes "val",
        // and getMulti takes the list in "keys".
        const Record attribute =
            MakeRecord({{"userID", user},
                        {"key", _chance.OneOf({"deckID", "avatarID", "facebook", "rating"})},
                        {"keys", MakeList({"rating", "facebook"})},
                        {"val", small}});
        const Record invitation = MakeRecord({{"userID", user}, {"isPvp", flag}, {"gameID", small}});
        return {
            {kAuthPath, "auth/user.register"},
            {kAuthPath, "auth/user.login", identity},
            {kAuthPath, "auth/user.bind", identity},
            {kAuthPath, "auth/user.exists", identity},
            {kGamePath, "kit/vars.getAll"},
            {kGamePath, "kit/attr.getAll", attribute},
            {kGamePath, "kit/attr.get", attribute},
            {kGamePath, "kit/attr.getMulti", attribute},
            {kGamePath, "kit/attr.set", attribute},
            {kGamePath, "kit/logic.get"},
            {kGamePath, "kit/logic.incVar", MakeRecord({{"name", "login"}, {"treeID", 1}})},
            {kGamePath, "kit/leaderboard.get",
             MakeRecord({{"boardID", flag ? "top_rating_points" : "top_pve_wave"}})},
            {kGamePath, "kit/payment/google.notify", MakeRecord({{"itemID", "dice.vip"}, {"token", "x"}})},
            {kGamePath, "kit/matchmaking.add", MakeRecord({{"gameID", 0}, {"isPvp", flag}, {"isAds", flag}})},
            {kGamePath, "kit/matchmaking.remove"},
            action("user.info"),
            action("user.setName", MakeRecord({{"name", "Ann"}})),
            action("user.resetRate"),
            action("user.levelReward", MakeRecord({{"id", small}, {"isVip", flag}})),
            action("pveChest.open"),
            action("chest.loseAds"),
            action("chest.buy", MakeRecord({{"id", small}})),
            action("money.convert", MakeRecord({{"hardMoney", small}})),
            action("pveKeys.buy"),
            action("pveKeys.ads"),
            action("market.get"),
            action("market.buy", MakeRecord({{"pos", small}})),
            action("market.resetAds"),
            action("market.resetSoft"),
            action("deck.set", MakeRecord({{"deckID", 1}})),
            action("deck.replace", MakeRecord({{"deckID", 1}, {"deck", MakeList({5, 4, 3, 2, small})}})),
            action("deck.upgrade", MakeRecord({{"itemID", small}})),
            action("private.invite", invitation),
            action("private.accept", invitation),
            action("private.refuse", invitation),
            {kRoomPath, "kit/room.join", MakeRecord({{"roomID", _roomId + _chance.Between(0, 1)}})},
            event("game.ready"),
            event("game.setOwner"),
            event("game.leave"),
            event("game.waveStart"),
            event("game.mobDone", MakeRecord({{"userID", user}, {"isBoss", flag}})),
            {kServicePath, "chat.join", MakeRecord({{"channelID", 1}})},
            {kServicePath, "chat.last", MakeRecord({{"channelID", 1}})},
            {kServicePath, "chat.say", MakeRecord({{"channelID", 1}, {"line", "Hello"}})},
            {kServicePath, "chat.mute", MakeRecord({{"userID", user}, {"time", small}, {"reason", "Spam"}})},
            {kServicePath, "chat.leave"},
            {_chance.OneOf({kGamePath, kRoomPath, kServicePath}), "user.login",
             MakeRecord({{"id", _me.id}, {"token", _me.token}})},
            {_chance.OneOf({kGamePath, kRoomPath, kServicePath}), "kit/user.logout"},
        };
    }

    Value AwkwardValue() {
        // Integers and texts are listed more than once to be drawn more often. The value 1 << 40
        // does not fit in 32 bits. The first list has five entries like a deck, so it can pass a
        // check of its length and reach the checks of its elements.
        return _chance.OneOf<Value>({nullptr, true, _chance.AwkwardInt(), _chance.AwkwardInt(),
                                     _chance.AwkwardInt(), std::int64_t{1} << 40, _chance.AwkwardFloat(),
                                     _chance.AwkwardText(), _chance.AwkwardText(),
                                     MakeList({_chance.AwkwardInt(), 1, 2, 3, 4}), MakeList({"", nullptr})});
    }

    // Returns the slot itself, so that SendOne can fill an empty one or drop its client. Game and
    // room requests reuse the fixture's own connections; for other paths the map creates an empty
    // slot on first use.
    std::unique_ptr<WireClient>& ClientOn(const std::string& path, bool isMine) {
        if (path == kGamePath) return isMine ? _game : _otherGame;
        if (path == kRoomPath) return isMine ? _room : _otherRoom;
        return _moreClients[{path, isMine}];
    }

    void SendOne() {
        const std::vector<Sample> samples = Samples();
        const auto& [path, type, sound] = _chance.OneOf(samples);
        const Record fields = MakeRecord();
        for (const auto& [key, value] : *sound) {
            // With one value in five swapped, a request of two fields still goes out intact about
            // 64 times in 100 (0.8 × 0.8), so handlers get past their argument checks often
            // enough. For actions and room events "actionID" is a field like the others and can be
            // swapped too.
            const Value sent = _chance.OneIn(5) ? AwkwardValue() : value;
            // The chat's client cannot pack a list, so there the field goes missing.
            if (!sent.Is<List>() || path != std::string_view(kServicePath)) fields->Set(key, sent);
        }

        const bool isMine = _chance.OneIn(2);
        std::unique_ptr<WireClient>& client = ClientOn(path, isMine);
        // The slot is empty on first use and after a drop. The login's answer is not checked here:
        // if it was refused, the request below shows it by its own code.
        if (!client) {
            client = Connect(path);
            const LocalServer::Account& account = isMine ? _me : _other;
            client->LogIn(account.id, account.token);
        }
        if (_chance.OneIn(10)) {
            // SendText sends raw text, so the type has to be put into the record by hand. The
            // damaged copy goes out ahead of the proper request, which checks that the connection
            // still gets an answer afterwards.
            fields->Set("messageType", type);
            client->SendText(_chance.Damage(HaxeSerializer::Run(fields)));
        }
        const std::string code = CodeOf(client->Ask(type, fields));
        // Any refusal will do, since the fields may be nonsense; "serverError" alone fails the
        // test. The message names the type and the fields, so that the request can be repeated.
        ASSERT_NE(code, "serverError") << type << fields->ToJSONString();
        // A client without a session would go on being refused, so it is dropped and a later round
        // can connect and log in anew. The odd random drop makes players vanish at arbitrary
        // moments.
        if (code == "notLoggedIn" || code == "userOnline" || _chance.OneIn(40)) Drop(client);
    }

    Mischief _chance;
    // Clients for the auth and service paths, by path and by whether they are the main player's.
    std::map<std::pair<std::string, bool>, std::unique_ptr<WireClient>> _moreClients;
};

TEST_F(ServerMischief, EveryRequestIsAnsweredAndNoneCorruptsAPlayer) {
    // Created before the first request, so that the count at the end covers the whole run.
    const LogRecorder log;
    // With money in both purses, purchases can go through instead of all ending at the price
    // check.
    Seed([](Player& player) { player.softMoney = player.hardMoney = 20'000; });
    Play(_chance.OneIn(2));
    for (int round = 0; round < Mischief::Rounds(1500); ++round) {
        // The ASSERT in SendOne leaves just that function; this wrapper is what ends the test at
        // the first failure.
        ASSERT_NO_FATAL_FAILURE(SendOne());
        if (_chance.OneIn(30)) Pass(_chance.OneOf({1.0, 6.0, 15.0, 120.0}));
    }
    // Catches what no answer reveals, such as an exception over a damaged text, whose reply is not
    // looked at.
    EXPECT_EQ(log.Exceptions(), 0);
    for (const Player& player : {Me(), Other()}) {
        // The minimum of the four is negative as soon as one of them is, so one check covers them
        // all.
        EXPECT_GE(std::min({player.softMoney, player.hardMoney, player.pveKeys, player.rating}), 0);
        // Both deck.set and kit/attr.set were offered awkward deck numbers; a full set of levels
        // shows that the stored number still picks a deck.
        EXPECT_EQ(player.ActiveDeckLevels().size(), kDeckSize);
    }
}

}  // namespace
}  // namespace pipfort::server
