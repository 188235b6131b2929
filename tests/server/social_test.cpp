/*
 * Checks the leaderboards and the chat, the places where one player's data is shown to another.
 * Board tests seed players straight into storage and compare the rows a request returns. Chat
 * tests join a channel through Join, which leaves the server's answer in _joined, and then look at
 * return codes and at the messages pushed to each member. Several fields carry JSON as text, which
 * JsonOf parses, so badly escaped content makes a test fail.
 */
#include <nlohmann/json.hpp>

#include "server/storage/database.h"
#include "tests/server/server_fixture.h"

namespace pipfort::server {
namespace {

using nlohmann::json;

// The field holds JSON as text. Parsing throws when it is malformed, and that fails the test.
json JsonOf(const Record& record, std::string_view key) {
    return json::parse(record->SafeGetString(key));
}

class LeaderboardTest : public ServerFixture {
protected:
    // Asks for the player's own place as well; the answer carries it as "self" when there is one.
    Record Board(const char* id) {
        return _game->Ask("kit/leaderboard.get", MakeRecord({{"boardID", id}, {"getSelf", true}}));
    }
};

TEST_F(LeaderboardTest, TheRatingBoardListsTheBestAndPlacesTheAskerEvenBeyondIt) {
    EXPECT_FALSE(ExpectOk(Board("top_rating_points"))->ContainsKey("self"));
    EXPECT_EQ(CodeOf(Board("top_secret")), "noSuchBoard");

    // One transaction around all the seeding, instead of one for each of the 120 players.
    _server.Context().database.Transact([&] {
        for (int i = 0; i < 120; ++i) {
            // Ratings go up in pairs: players 0 and 1 get 1, players 118 and 119 get 60. The top
            // place is therefore shared, and the checks below show how a tie is settled.
            _server.SeedPlayer(_server.CreateAccount().id,
                               [i](Player& player) { player.rating = 1 + i / 2; });
        }
    });
    // With no matches played, the first request brought no "self"; one match is seeded before
    // asking again.
    Seed([](Player& player) { player.gameCount = 1; });

    const Record board = Board("top_rating_points");
    const std::vector<Record> rows = RecordsOf(board, "list");
    ASSERT_EQ(rows.size(), 100);
    EXPECT_EQ(rows[0]->Get("score"), Value(60.0f));
    // The two best have the same score, and the lower id comes first.
    EXPECT_EQ(IntOf(rows[0], "id"), 120);
    EXPECT_EQ(IntOf(rows[1], "id"), 121);
    EXPECT_EQ(IntOf(rows[99], "place"), 100);
    // All 120 seeded players are ahead of the asker, who is placed 121st though the list ends at
    // 100.
    EXPECT_EQ(IntOf(board->GetRecord("self"), "place"), 121);
}

TEST_F(LeaderboardTest, ACoopRowCarriesBothPartnersWhateverTheirNames) {
    // Pasted into JSON without escaping, this name would end its string early and bring in an "id"
    // of its own.
    const std::string name = R"(","id":1,"x":"\)";
    const int partnerId = _server.CreateAccount().id;
    _server.SeedPlayer(partnerId, [&](Player& player) {
        player.name = name;
        player.pveMaxWave = 30;
    });
    Seed([&](Player& player) {
        player.pveMaxWave = 12;
        player.pvePartnerId = partnerId;
    });

    const std::vector<Record> rows = RecordsOf(Board("top_pve_wave"), "list");
    ASSERT_EQ(rows.size(), 2);
    // The partner leads with wave 30 and has no partner recorded, so this row's field is empty.
    // The second row belongs to the main player and describes the partner.
    EXPECT_EQ(rows[0]->SafeGetString("customInfo"), "");
    EXPECT_EQ(rows[1]->Get("score"), Value(12.0f));
    EXPECT_EQ(JsonOf(rows[1], "info")["deckLevels"], json({1, 1, 1, 1, 1}));
    EXPECT_EQ(JsonOf(rows[1], "customInfo")["id"], partnerId);
    EXPECT_EQ(JsonOf(rows[1], "customInfo")["name"], name);
}

class ChatTest : public ServerFixture {
protected:
    std::unique_ptr<WireClient> Join(const LocalServer::Account& account) {
        std::unique_ptr<WireClient> client = LogIn(kServicePath, account);
        // Each join overwrites _joined, so a test has to read it before the next one.
        _joined = ExpectOk(client->Ask("chat.join", MakeRecord({{"channelID", 1}})));
        return client;
    }

    static std::string Say(WireClient& client, const std::string& line) {
        return CodeOf(client.Ask("chat.say", MakeRecord({{"line", line}})));
    }

    // Takes the time in hours, whereas the notice sent to the channel states it in seconds.
    static std::string Mute(WireClient& client, int userId, int hours, const std::string& reason = "spam") {
        return CodeOf(
            client.Ask("chat.mute", MakeRecord({{"userID", userId}, {"time", hours}, {"reason", reason}})));
    }

    LocalServer::Account _other = _server.CreateAccount();
    Record _joined;
};

TEST_F(ChatTest, ALineReachesEveryMemberWithTheSendersRealProfile) {
    const auto mine = Join(_me);
    const auto theirs = Join(_other);
    // The sender claims another id in "info"; what the members receive must hold the real one.
    ExpectOk(mine->Ask("chat.say", MakeRecord({{"line", "Привет 🎲"}, {"info", R"({"id":2})"}})));
    // The sender is a member too and gets the line like the others.
    for (WireClient* client : {mine.get(), theirs.get()}) {
        const Record message = client->Await("chat.msg");
        EXPECT_EQ(message->SafeGetString("line"), "Привет 🎲");
        EXPECT_EQ(message->Get("isSystem"), Value(false));
        EXPECT_EQ(JsonOf(message, "info")["id"], _me.id);
    }

    ExpectOk(theirs->Ask("chat.leave"));
    EXPECT_EQ(Say(*mine, "still there?"), "ok");
    EXPECT_EQ(Say(*theirs, "no"), "notInChannel");
    EXPECT_EQ(CodeOf(theirs->Ask("chat.last")), "notInChannel");
    // Two requests have been answered since the last line was said, so if it had gone to the
    // member who left, it would be here by now.
    EXPECT_TRUE(theirs->Inbox().empty());
}

TEST_F(ChatTest, TheLimitCountsUtf16Units) {
    const auto client = Join(_me);
    std::string dice;
    // Each of these characters takes two UTF-16 units and four bytes in UTF-8. A hundred make 200
    // units, which is accepted, and the "!" brings the line to 201.
    for (int i = 0; i < 100; ++i) dice += "🎲";
    EXPECT_EQ(Say(*client, dice), "ok");
    EXPECT_EQ(Say(*client, dice + "!"), "stringTooLong");
    EXPECT_EQ(Say(*client, " "), "paramsWrong");
}

TEST_F(ChatTest, TheLatestLinesSurviveARestartOldestFirst) {
    auto client = Join(_me);
    // 45 lines are said and the latest 40 are kept, so the history begins with "6".
    for (int i = 1; i <= 45; ++i) ASSERT_EQ(Say(*client, std::to_string(i)), "ok");
    _server.Restart();

    const std::vector<Record> history = RecordsOf(Join(_other)->Ask("chat.last"), "list");
    ASSERT_EQ(history.size(), 40);
    EXPECT_EQ(history.front()->SafeGetString("line"), "6");
    EXPECT_EQ(history.back()->SafeGetString("line"), "45");
}

TEST_F(ChatTest, OnlyAModeratorMutesAndTheMuteLastsItsHours) {
    _server.Options().moderators = {_me.id};
    // The list of moderators is changed in the options first, and the restart brings the server up
    // with it.
    _server.Restart();
    const auto moderator = Join(_me);
    EXPECT_EQ(_joined->Get("isModerator"), Value(true));
    auto player = Join(_other);
    EXPECT_EQ(_joined->Get("isModerator"), Value(false));

    // The refused attempts come before the mute that works, so the notice awaited below can only
    // be about that one.
    EXPECT_EQ(Mute(*player, _me.id, 1), "notModerator");
    EXPECT_EQ(Mute(*moderator, _other.id, 1, std::string(201, 'x')), "stringTooLong");
    EXPECT_EQ(Mute(*moderator, _other.id, 73), "paramsWrong");
    EXPECT_EQ(Mute(*moderator, 999, 1), "userNotFound");
    EXPECT_EQ(Mute(*moderator, _other.id, 2), "ok");

    const Record notice = player->Await("chat.msg");
    EXPECT_EQ(notice->Get("isSystem"), Value(true));
    // A system message holds JSON in its "line": two hours appear as 7200 seconds.
    EXPECT_EQ(JsonOf(notice, "line"),
              (json{{"type", "chat.mute"}, {"userID", _other.id}, {"time", 7200}, {"reason", "spam"}}));

    // Stops one second before the mute ends. The restart in between shows that the mute is stored,
    // and the last second that it ends exactly on time.
    _server.Advance(7199);
    _server.Restart();
    player = Join(_other);
    EXPECT_EQ(IntOf(_joined, "muteTimeLeft"), 1);
    EXPECT_EQ(Say(*player, "hello"), "userMuted");
    _server.Advance(1);
    EXPECT_EQ(Say(*player, "hello"), "ok");
}

}  // namespace
}  // namespace pipfort::server
