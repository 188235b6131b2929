/*
 * Plays a ParloClient against a scripted server and checks what it sends, which notices it raises
 * and which code a request ends with. The fixture notes the client's notices in events, and the
 * codes passed to NoteCode's callback are read from codes. Tests move time themselves with Settle
 * and Advance, so limits such as eight or thirty seconds are met to the quarter second.
 */
#include <fmt/format.h>

#include "data/session_frame.h"
#include "net/session/parlo_client.h"
#include "net/session/parlo_request.h"
#include "net/session/single_request_client.h"
#include "tests/net/scripted_test.h"

namespace pipfort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SessionClientTest : public ScriptedTest {
protected:
    SessionClientTest() {
        client.Init(server.Url());
        client.SetAppInfo("info");
        client.ConnectionFailed.Subscribe([this](const Record&) { events.emplace_back("failed"); });
        client.ConnectionLost.Subscribe([this](const Record&) { events.emplace_back("lost"); });
        client.MessageReceived.Subscribe(
            [this](const Record& m) { events.push_back(m->SafeGetString("type")); });
    }

    // Empties events at the end, so that a test sees only what comes after the login. The ASSERT
    // returns from this helper alone, so after a failed login the calling test still runs on.
    void LogIn() {
        client.Connect();
        Settle();
        client.SendRequest("user.login", nullptr);
        Settle();
        ASSERT_TRUE(client.LoggedIn());
        events.clear();
    }
    void Push(const std::string& type) { server.SendFrame(EncodeSessionFrame(MakeRecord({{"type", type}}))); }
    void Request(const std::string& type) {
        std::make_shared<ParloRequest>(client, type)->Request(NoteCode());
    }
    std::size_t Pings() const { return server.RequestsOf("kit/user.ping").size(); }

    ParloClient& client = ParloClient::CreateInstance(kClientKey);
    std::vector<std::string> events;
};

TEST_F(SessionClientTest, OnlyTheFirstRequestOfASocketCarriesTheKeyAndIdsKeepGrowing) {
    LogIn();
    client.SendRequest("second", nullptr);
    client.SendRequest("numbered", MakeRecord({{"_requestID", 90}}));
    Settle();
    client.Disconnect();
    LogIn();

    std::vector<std::string> envelopes;
    for (const Record& request : server.requests) {
        envelopes.push_back(fmt::format("{} {} {}", request->SafeGetString("_requestID"),
                                        request->SafeGetString("clientKey"),
                                        request->SafeGetString("appInfo")));
    }
    // The login takes id 1 and the next request 2; the caller's own 90 is kept but does not move
    // the counter, so the login on the second socket takes 3. Missing fields read as empty text,
    // which leaves the bare spaces.
    EXPECT_THAT(envelopes, ElementsAre("1 client-secret info", "2  ", "90  ", "3 client-secret info"));
}

TEST_F(SessionClientTest, PingsAfterThirtySecondsWithoutASend) {
    server.onRequest = [this](const Record& request) { server.Answer(request); };
    client.Connect();
    Advance(40);
    EXPECT_EQ(Pings(), 0u) << "not before the login";

    LogIn();
    Advance(21);
    client.SendRequest("work", nullptr);
    // The work goes out 21 seconds after the login, so its thirty are over at 51 and the next
    // five-second check is at 55, which is 34 after the send.
    Advance(33.75);
    EXPECT_EQ(Pings(), 0u);
    Advance(0.25);
    EXPECT_EQ(Pings(), 1u) << "at the first five-second check after the thirty";
    Advance(20);
    EXPECT_THAT(events, ElementsAre("work", "kit/user.ping"));
}

TEST_F(SessionClientTest, EightSecondsOfSilenceAfterARequestLoseTheConnectionOnce) {
    LogIn();
    Request("unanswered");
    Advance(7.75);
    EXPECT_THAT(events, IsEmpty());
    Advance(0.25);
    EXPECT_THAT(events, ElementsAre("lost"));
    EXPECT_EQ(client.DisconnectReason(), "CheckConnectionTask - Disconnect detected");
    EXPECT_EQ(client.CheckConnectionMessageType(), "unanswered");

    // The open request ends with its own code, and another minute brings no second notice.
    Advance(60);
    EXPECT_THAT(events, ElementsAre("lost"));
    EXPECT_THAT(codes, ElementsAre("noConnection"));
    EXPECT_EQ(server.OpenConnections(), 0);
}

TEST_F(SessionClientTest, APushOrLosingTheFocusCallsTheWatchdogOff) {
    LogIn();
    Request("first");
    Advance(7);
    // The news answers no request, yet it comes at seven seconds and the ten that follow pass the
    // limit of eight without a loss.
    Push("news");
    Advance(10);

    Request("second");
    engine->SetFocused(false);
    Advance(10);
    EXPECT_THAT(events, ElementsAre("news"));

    engine->SetFocused(true);
    Settle();
    EXPECT_EQ(Pings(), 1u);
}

TEST_F(SessionClientTest, ACloseIsOneLossAndARefusedConnectOneFailure) {
    LogIn();
    Request("cut off");
    Settle();
    server.Close();
    // The request was still open when the server closed, so these ten seconds show that its
    // watchdog does not report a second loss.
    Advance(10);
    EXPECT_THAT(events, ElementsAre("lost"));
    EXPECT_EQ(client.DisconnectReason(), "OnConnectionLost");

    server.SetListening(false);
    client.Reconnect();
    client.SendRequest("dropped", nullptr);
    Advance(10);
    EXPECT_THAT(events, ElementsAre("lost", "failed"));
    EXPECT_THAT(codes, ElementsAre("noConnection"));
}

TEST_F(SessionClientTest, GarbageAndFailingHandlersDoNotStopLaterMessages) {
    using namespace std::string_literals;
    LogIn();
    client.MessageReceived.Subscribe([](const Record&) { throw std::runtime_error("handler failed"); });
    // The s suffix keeps each literal's full length; read as a C string, a frame that starts with
    // a zero byte would be empty.
    for (const std::string& frame : {""s, "\1"s, "\1not zlib"s, "\0n"s, "\0ai1h"s, "\0oy1:ar0g"s,
                                     "\0oy99:cut"s, "\0"s + std::string(100'000, 'a')}) {
        server.SendFrame(AsBytes(frame));
    }
    Push("plain");
    server.SendFrame(EncodeSessionFrame(MakeRecord({{"type", "deflated"}, {"token", kToken}}), 0));
    Settle();

    EXPECT_THAT(events, ElementsAre("plain", "deflated"));
    // The throwing handler ran once for each of the two good messages, so no bad frame got as far
    // as the handlers.
    EXPECT_EQ(CountInLog("handler failed"), 2);
    EXPECT_TRUE(client.LoggedIn());
}

TEST_F(SessionClientTest, ARequestFailsAtOnceLocallyOrTakesTheOneAnswerWithItsId) {
    Request("early");
    client.Connect();
    Settle();
    Request("early");
    LogIn();
    Request("");
    EXPECT_THAT(codes, ElementsAre("noConnection", "notLoggedIn", "invalidData"));

    codes.clear();
    Request("work");
    Settle();
    // The id decides, not the type: 99 does not fit the request, the renamed answer does, and the
    // last one finds it already answered.
    server.Answer(LastRequest(), "another request's", {{"_requestID", 99}});
    server.Answer(LastRequest(), "mine", {{"type", "renamed"}});
    server.Answer(LastRequest(), "again");
    Settle();
    EXPECT_THAT(codes, ElementsAre("mine"));
}

TEST_F(SessionClientTest, AOneShotTakesOnlyItsOwnTypeAndAlwaysClosesItsConnection) {
    const auto ask = [this] {
        SingleRequestClient::Request(server.Url(), MakeRecord({{"messageType", "auth/ask"}}), NoteCode());
        Settle();
    };
    const std::size_t objectsBefore = Object::Roots().size();

    ask();
    EXPECT_EQ(LastRequest()->SafeGetString("clientKey"), kClientKey);
    Push("unrelated");
    // There is no Settle between the answer and the close, and the answer must still win.
    server.Answer(LastRequest(), "answered just before the close");
    server.Close();
    Settle();

    ask();
    server.Close();
    Settle();

    server.SetListening(false);
    ask();
    EXPECT_THAT(codes, ElementsAre("answered just before the close", "connectionFailed", "connectionFailed"));
    // Equal counts mean that neither an answer, a close nor a refused connect leaves an object
    // behind.
    EXPECT_EQ(Object::Roots().size(), objectsBefore);
}

}  // namespace
}  // namespace pipfort
