/*
 * Checks how the queue forms matches: from two players of one mode, from a player and the bot, or
 * from two players who agreed on an invitation. The waiting time runs on the server's clock, so
 * tests step to just before or just after a limit and then look for the start push. An invitation
 * carries a game number that both players hand in when they queue, and much of the second half
 * checks who may use that number and for how long. Keys are compared before and after, since co-op
 * is paid for with them.
 */
#include <set>

#include "tests/server/match_fixture.h"

namespace pipfort::server {
namespace {

constexpr const char* kStart = "kit/matchmaking.start";

using Matchmaking = MatchFixture;

TEST_F(Matchmaking, PlayersOfDifferentModesEachGetTheBotWithAPlayableDeck) {
    // One player wants PvP and the other co-op, so they must not be paired, although they wait at
    // the same time.
    ASSERT_EQ(Queue(*_game, true), "ok");
    ASSERT_EQ(Queue(*_otherGame, false), "ok");
    // One second short of the limit there is no start yet, and the next second brings it.
    Pass(variables::kMatchmakingBotTime - 1);
    EXPECT_EQ(CountPushes(*_game, kStart), 0);
    Pass(1);
    EXPECT_EQ(RecordsOf(_otherGame->Await(kStart), "users").at(0)->Get("isPvp"), Value(false));
    const Record start = ExpectOk(_game->Await(kStart));
    EXPECT_EQ(start->SafeGetString("webSocket"), _server.SocketUrl(kRoomPath));

    const auto room = LogIn(kRoomPath, _me);
    const Record joined = ExpectOk(Join(*room, IntOf(start, "roomID")));
    EXPECT_EQ(joined->SafeGetString("actionID"), "game.join");
    const auto users = RecordsOf(joined, "users");
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(IntOf(users[0], "id"), _me.id);
    // The bot is listed with the id -1 and is not the owner.
    EXPECT_EQ(IntOf(users[1], "id"), -1);
    EXPECT_EQ(users[0]->Get("isOwner"), Value(true));
    EXPECT_EQ(users[1]->Get("isOwner"), Value(false));

    std::set<int> types;
    for (int i = 0; i < kDeckSize; ++i) {
        const int type = users[1]->GetList("deck")->at(i).To<int>().value();
        const int level = users[1]->GetList("deckLevels")->at(i).To<int>().value();
        types.insert(type);
        EXPECT_TRUE(GameTables().diceTypes.at(type).levels.contains(level));
        // The bot is measured against the player slot by slot: each of its levels lies within the
        // allowed distance of the player's level in the same place.
        EXPECT_NEAR(level, Me().ActiveDeckLevels().at(i), variables::kBotVarietyLevel);
    }
    // A type that came twice would make the set smaller than the deck.
    EXPECT_EQ(std::ssize(types), kDeckSize);
}

TEST_F(Matchmaking, LeavingTheQueueOrTheServerCostsNothingAndStartsNothing) {
    const int keys = Me().pveKeys;
    ASSERT_EQ(Queue(*_game, false), "ok");
    EXPECT_EQ(Queue(*_game, false), "wrongState");
    ExpectOk(_game->Ask("kit/matchmaking.remove"));
    // Same mode as the first player's search, so the two would be paired if the removal had left
    // anything behind.
    ASSERT_EQ(Queue(*_otherGame, false), "ok");
    // Closing the connection must take the player out of the queue just as the request does.
    Drop(_otherGame);
    Pass(10);
    EXPECT_EQ(CountPushes(*_game, kStart), 0);
    EXPECT_EQ(Me().pveKeys, keys);
    EXPECT_EQ(Other().pveKeys, keys);
}

TEST_F(Matchmaking, CoopTakesAKeyAndIsRefusedWithoutOne) {
    Seed([](Player& player) {
        player.pveKeys = 1;
        // Puts the next refill an hour after registration, so that no new key turns up during the
        // test.
        player.pveKeysRefillAt = player.registeredAt + variables::kHour;
    });
    Play(false);
    EXPECT_EQ(Me().pveKeys, 0);
    // A player in a match cannot queue, not even for the mode that needs no key. After leaving,
    // only co-op is refused.
    EXPECT_EQ(Queue(*_game, true), "wrongState");
    ExpectOk(Event(*_room, "game.leave"));
    EXPECT_EQ(Queue(*_game, false), "notEnoughKeys");
    EXPECT_EQ(Queue(*_game, true), "ok");
}

TEST_F(Matchmaking, ARestartReturnsTheKeysAndNeverReusesARoomId) {
    const int keys = Me().pveKeys;
    Play(false);
    const int interrupted = _roomId;
    // The match is cut off in the middle. The keys that its start took must be back once the
    // server is up again.
    _server.Restart();
    EXPECT_EQ(Me().pveKeys, keys);
    EXPECT_EQ(CodeOf(Join(*LogIn(kRoomPath, _me), interrupted)), "roomNotFound");
    _game = LogIn(kGamePath, _me);
    _otherGame = LogIn(kGamePath, _other);
    Play(true);
    // The numbers go on from where they were, so a client that still holds the old one cannot end
    // up in a new match.
    EXPECT_GT(_roomId, interrupted);
}

class Invitation : public MatchFixture {
protected:
    // Sends the invitation and keeps the push that the other player got in `_invited`, where tests
    // can read its further fields.
    int Invite(bool isPvp) {
        ExpectOk(_game->Act("private.invite", MakeRecord({{"userID", _other.id}, {"isPvp", isPvp}})));
        _invited = ExpectOk(_otherGame->Await("private.invited"));
        return IntOf(_invited, "gameID");
    }

    // The answer names `_me`, the inviter, whoever sends it. Its code is left to the caller, since
    // some replies are meant to be refused.
    Record Reply(WireClient& game, const char* actionId, int gameId) {
        return game.Act(actionId, MakeRecord({{"userID", _me.id}, {"gameID", gameId}}));
    }

    Record _invited;
};

TEST_F(Invitation, NobodyThereIsUserOffline) {
    // The player itself, an account that exists but is not connected, an id without an account and
    // a negative one all get the same answer.
    for (const int userId : {_me.id, _server.CreateAccount().id, 999, -1}) {
        ExpectRefused("private.invite", MakeRecord({{"userID", userId}, {"isPvp", true}}), "userOffline");
    }
}

TEST_F(Invitation, PairsTheTwoInvitedPlayersAndNobodyElse) {
    const int gameId = Invite(true);
    EXPECT_EQ(IntOf(_invited, "userID"), _me.id);
    EXPECT_EQ(_invited->GetList("deckLevels")->size(), 5u);
    EXPECT_NEAR(IntOf(_invited, "_ts"), SystemClock().UtcSeconds(), 60);

    const auto stranger = LogIn(kGamePath, _server.CreateAccount());
    // The number alone is not enough: a stranger can neither accept with it nor queue under it.
    EXPECT_NE(CodeOf(Reply(*stranger, "private.accept", gameId)), "ok");
    EXPECT_EQ(Queue(*stranger, true, gameId), "wrongState");
    // The stranger now waits in the open queue for the same mode, where it could be paired by
    // mistake with either of the two.
    ASSERT_EQ(Queue(*stranger, true), "ok");

    ExpectOk(Reply(*_otherGame, "private.accept", gameId));
    EXPECT_EQ(IntOf(ExpectOk(_game->Await("private.accepted")), "userID"), _other.id);
    // The mode must be that of the invitation, PvP here.
    EXPECT_EQ(Queue(*_otherGame, false, gameId), "wrongState");
    ASSERT_EQ(Queue(*_otherGame, true, gameId), "ok");
    // Even past the bot's waiting time the invited player is not given the bot but goes on waiting
    // for the inviter.
    Pass(variables::kMatchmakingBotTime + 1);
    ASSERT_EQ(Queue(*_game, true, gameId), "ok");
    EXPECT_EQ(IntOf(_game->Await(kStart), "roomID"), IntOf(_otherGame->Await(kStart), "roomID"));
}

TEST_F(Invitation, ARefusalOrALongWaitEndsTheSearch) {
    const int refused = Invite(false);
    ASSERT_EQ(Queue(*_game, false, refused), "ok");
    ExpectOk(Reply(*_otherGame, "private.refuse", refused));
    EXPECT_EQ(IntOf(ExpectOk(_game->Await("private.refused")), "gameID"), refused);
    // The refusal also ends the inviter's search, with a push that the client did not ask for, and
    // the number is worthless from then on.
    ExpectOk(_game->Await("kit/matchmaking.remove"));
    EXPECT_EQ(Queue(*_game, false, refused), "wrongState");

    const int forgotten = Invite(true);
    ASSERT_EQ(Queue(*_otherGame, true, forgotten), "ok");
    // Here the invited player queues and the inviter does not come. The search is ended after a
    // while without falling back to the bot.
    Pass(15);
    ExpectOk(_otherGame->Await("kit/matchmaking.remove"));
    EXPECT_EQ(CountPushes(*_otherGame, kStart), 0);
    Pass(300);
    // The invitation itself has run out by now, so the inviter cannot use it late.
    EXPECT_EQ(Queue(*_game, true, forgotten), "wrongState");
}

}  // namespace
}  // namespace pipfort::server
