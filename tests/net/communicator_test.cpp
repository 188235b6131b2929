/*
 * Drives a game communicator, and in some tests a room communicator built on it, through login,
 * requests, lost connections and destruction. Both talk to the same scripted server, so
 * `server.requests` holds their traffic in one sequence and tests pick requests by position,
 * counting the logins. Answers and messages are noted in `codes`, connection failures in `events`.
 * Requests can be made before `Start`, and whether they wait, fail or are kept depends on flags
 * that must be set beforehand. Time moves only through `Advance`, which makes the retry delays
 * exact.
 */
#include "api/parlo_api_room.h"
#include "data/session_frame.h"
#include "net/session/parlo_api_base.h"
#include "net/session/parlo_kit_action_self_request.h"
#include "net/session/parlo_room_communicator.h"
#include "tests/net/scripted_test.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CommunicatorTest : public ScriptedTest {
protected:
    CommunicatorTest() { NoteFailures(*game, "game"); }

    // The name prefix keeps the order of failures visible when the game and a room share `events`.
    // A failure that will be followed by another attempt reads "game restores", the last one "game
    // gives up".
    void NoteFailures(ParloCommunicator& communicator, const std::string& name) {
        communicator.ConnectionFailed.Subscribe([this, name](bool willRestore) {
            events.push_back(name + (willRestore ? " restores" : " gives up"));
        });
    }
    void Start() {
        game->StartCommunicator();
        Settle();
    }
    // Returns without settling, so a test can still make requests before the room has logged in.
    // The returned reference turns false once the room is destroyed.
    Ref<ParloRoomCommunicator> StartRoom() {
        auto& room = ParloRoomCommunicator::Create("game", 42, game, server.Url());
        NoteFailures(room, "room");
        room.StartCommunicator();
        return room;
    }
    std::vector<std::string> RequestTypes() const {
        std::vector<std::string> types;
        for (const Record& request : server.requests) types.push_back(ScriptedServer::TypeOf(request));
        return types;
    }

    Ref<ParloCommunicator> game = Object::Create("ParloCommunicator").Add<ParloCommunicator>();
    std::vector<std::string> events;
};

TEST_F(CommunicatorTest, AMessageReachesListenersThenItsPushesThenItsCallback) {
    game->LoginSucceeded.Subscribe([this] { codes.push_back("logged in as " + game->LoginName()); });
    game->MessageReceived.Subscribe([this](const Record& data, bool original) {
        codes.push_back((original ? "message " : "push ") + data->SafeGetString("type"));
    });
    game->CreateKitActionSelfRequest("deck.set")->Request(NoteCode());
    Start();

    // The type matches the waiting request but the action does not, so listeners see this message
    // while the callback stays unused. The next answer names "deck.set" and completes it.
    server.Answer(LastRequest(), "another action's", {{"actionID", "chest.buy"}});
    const List pushes = MakeList({MakeRecord({{"_type", "first"}}), MakeRecord({{"_type", "second"}})});
    server.Answer(LastRequest(), "ok", {{"actionID", "deck.set"}, {"serverNotify", pushes}});
    Settle();

    // Pushes are sent with "_type" but reach listeners with "type", flagged as not original. The
    // request's own callback comes last, after both of them.
    EXPECT_THAT(codes, ElementsAre("logged in as Ann", "message user.login", "message kit/action.self",
                                   "message kit/action.self", "push first", "push second", "ok"));
    EXPECT_THAT(game->Requests(), IsEmpty());
}

TEST_F(CommunicatorTest, RestoresThreeTimesHalfASecondApartAndThenGivesUp) {
    Start();
    // Listening stops before the close, otherwise the first attempt would succeed.
    server.SetListening(false);
    server.Close();
    // Failures at 0, 0.5 and 1 second each announce a further attempt, which makes three by 1.25.
    // The next failure has no attempt left, and the ten seconds after that add nothing more.
    Advance(1.25);
    EXPECT_THAT(events, ElementsAre("game restores", "game restores", "game restores"));
    Advance(10);
    EXPECT_THAT(events, ElementsAre("game restores", "game restores", "game restores", "game gives up"));
}

TEST_F(CommunicatorTest, ARequestLostWithItsConnectionIsSentAgainUnderANewId) {
    Start();
    game->CreateRequest("work")->Request(NoteCode());
    Settle();
    server.Close();
    Advance(0.5);

    ASSERT_THAT(RequestTypes(), ElementsAre("user.login", "work", "user.login", "work"));
    // The repeated request is the fourth on the wire and has id 4, so numbering runs on across the
    // reconnect instead of starting over.
    EXPECT_EQ(LastRequest()->SafeGetValue<int>("_requestID"), 4);
    server.Answer(LastRequest());
    Settle();
    EXPECT_THAT(codes, ElementsAre("ok"));
}

TEST_F(CommunicatorTest, DisconnectIsSilentAndAReconnectHandlesEachMessageOnce) {
    int logins = 0;
    game->LoginSucceeded.Subscribe([&] { ++logins; });
    Start();
    game->Disconnect();
    // Two seconds are well beyond the half second after which a lost connection is restored, so a
    // restore would show here.
    Advance(2);
    EXPECT_FALSE(game->Connected());

    game->Reconnect();
    Settle();
    // A reconnect that subscribed its handlers a second time would count the second login twice
    // and give 3.
    EXPECT_EQ(logins, 2);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(CommunicatorTest, ARefusedLoginIsTriedAgainAfterASecond) {
    server.onRequest = nullptr;
    Start();
    // "userOnline" makes the client send a logout at once and log in again only when a full second
    // has passed: nothing new at 0.75, the login at 1. "userDisconnecting" leads to the same wait
    // without a logout, and "banned" ends the attempts.
    server.Answer(LastRequest(), "userOnline");
    Advance(0.75);
    EXPECT_THAT(RequestTypes(), ElementsAre("user.login", "kit/user.logout"));
    Advance(0.25);
    server.Answer(LastRequest(), "userDisconnecting");
    Advance(1);
    server.Answer(LastRequest(), "banned");
    Advance(5);
    EXPECT_THAT(RequestTypes(), ElementsAre("user.login", "kit/user.logout", "user.login", "user.login"));
}

TEST_F(CommunicatorTest, ARequestThatMayNotWaitFailsOrIsKeptOffline) {
    game->AllowRequestsToWaitForLogin = false;
    EXPECT_EQ(ParloApiBase(game).CreateRequest(MakeRecord()), nullptr);
    game->CreateRequest("refused")->Request(NoteCode());
    game->CreateRequest("")->Request(NoteCode());
    // Both requests fail inside the call, since no frame has run yet. The empty type is reported
    // as invalid data even though there is no connection either.
    EXPECT_THAT(codes, ElementsAre("noConnection", "invalidData"));

    codes.clear();
    game->KeepOfflineRequests = true;
    game->CreateRequest("kept")->Request(NoteCode());
    Start();
    // Logging in does not send kept requests by itself; they go out only on
    // `ResendOfflineRequests`.
    EXPECT_THAT(RequestTypes(), ElementsAre("user.login"));
    game->ResendOfflineRequests();
    Settle();
    server.Answer(LastRequest());
    Settle();
    EXPECT_THAT(codes, ElementsAre("ok"));
}

TEST_F(CommunicatorTest, DestroyedInItsOwnCallbackItClosesAndCallsNobodyElse) {
    Start();
    game->CreateRequest("first")->Request([this](const Record&) { Destroy(game); });
    game->CreateRequest("second")->Request(NoteCode());
    Settle();
    // Index 0 is the login. Both answers leave before any frame runs, so the second is already on
    // its way when the first callback destroys the communicator.
    server.Answer(server.requests[1]);
    server.Answer(server.requests[2]);
    // `Settle` would wait until every sent frame is received, which may never happen once the
    // receiver is gone, so only the closing is awaited.
    ASSERT_TRUE(RunUntil([this] { return server.OpenConnections() == 0; }));

    EXPECT_THAT(codes, IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(CommunicatorTest, ARoomJoinsReleasesItsRequestsAndGoesAwayWhenItDies) {
    Start();
    const auto room = StartRoom();
    room->Request("kit/room.event");
    Settle();
    // The room event was requested first but is held back until the join has been answered.
    ASSERT_THAT(RequestTypes(), ElementsAre("user.login", "user.login", "kit/room.join"));
    EXPECT_EQ(LastRequest()->Get("typeID"), Value("game"));
    EXPECT_EQ(LastRequest()->Get("roomID"), Value(42));

    server.Answer(LastRequest());
    Settle();
    EXPECT_EQ(RequestTypes().back(), "kit/room.event");

    const List pushes = MakeList({MakeRecord({{"_type", "kit/room.dead"}})});
    // The death is named both as the frame's own type and in its pushes. The room has to go away
    // once, without a failure event and without ending the game's session.
    server.SendFrame(EncodeSessionFrame(MakeRecord({{"type", "kit/room.dead"}, {"serverNotify", pushes}})));
    Settle();
    EXPECT_FALSE(room);
    EXPECT_TRUE(game->LoggedIn());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(CommunicatorTest, AReportThatTheRoomFindsTooSoonIsLoggedWithWhatItSaid) {
    Start();
    const auto room = StartRoom();
    Settle();
    // Answers the join, without which the reports below would be held back.
    server.Answer(LastRequest());
    ParloApiRoom api(*room);
    api.Room().GameMobDone(0, 42, true);
    api.Room().GameWaveStart();
    api.Room().GameWaveStart();
    Settle();
    ASSERT_EQ(server.requests.size(), 6u);
    // Requests 0 to 2 are the two logins and the join, so 3 is the mob report and 4 and 5 are the
    // wave starts. Only the first wave start is refused, so its text is logged once although it
    // was sent twice.
    for (const std::size_t request : {3, 4}) server.Answer(server.requests[request], "tooSoon");
    server.Answer(server.requests[5]);
    Settle();
    EXPECT_EQ(CountInLog("too soon"), 2);
    EXPECT_EQ(CountInLog(R"(too soon: {"messageType":"kit/room.event","mobID":0,"userID":42,"isBoss":true,)"
                         R"("actionID":"game.mobDone"})"),
              1);
    EXPECT_EQ(CountInLog(R"(too soon: {"messageType":"kit/room.event","actionID":"game.waveStart"})"), 1);
}

TEST_F(CommunicatorTest, ARoomsFailureFailsTheGameSessionToo) {
    // Set before the start so that the first lost connection is final. The room fails first and
    // the game follows, each once and with no restore announced.
    game->RestoreConnectionAttempts = 0;
    Start();
    StartRoom();
    Settle();
    server.Close();
    Advance(10);

    EXPECT_THAT(events, ElementsAre("room gives up", "game gives up"));
    EXPECT_EQ(server.OpenConnections(), 0);
}

}  // namespace
}  // namespace pipfort
