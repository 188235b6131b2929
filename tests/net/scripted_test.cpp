/*
 * Sets up the scripted server as every websocket endpoint and decides when client and server have
 * nothing left to exchange. That decision compares the platform's traffic counters with the
 * server's own counts, and both `Settle` and `Advance` rely on it.
 */
#include "tests/net/scripted_test.h"

#include "net/auth/parlo_auth_communicator.h"
#include "net/parlo_config.h"
#include "platform/network_traffic.h"

namespace pipfort {

using platform::Traffic;

// The traffic counters run on from test to test, so their starting values are kept and only the
// differences are compared.
ScriptedTest::ScriptedTest()
    : _sentBefore(Traffic().messagesSent), _receivedBefore(Traffic().messagesReceived) {
    ParloConfig::Init(MakeRecord({{"client_key", kClientKey},
                                  {"auth_websocket", server.Url()},
                                  {"server_websocket", server.Url()},
                                  {"service_websocket", server.Url()}}));
    ParloAuthCommunicator::InitInstance();
    ParloAuthCommunicator::SetUserID(kUserId);
    ParloAuthCommunicator::SetLoginToken(kToken);
    server.onRequest = [this](const Record& request) {
        if (ScriptedServer::TypeOf(request) == "user.login") server.Answer(request, "ok", {{"name", "Ann"}});
    };
}

ScriptedTest::~ScriptedTest() {
    // Quitting comes first so that the check also covers what shutdown logs. The fixture's key and
    // token both end in "-secret".
    Quit();
    EXPECT_EQ(CountInLog("-secret"), 0);
}

bool ScriptedTest::IsWireQuiet() const {
    return Traffic().operationsInFlight == 0 && Traffic().openSockets == server.OpenConnections() &&
           Traffic().messagesSent - _sentBefore == std::ssize(server.requests) &&
           Traffic().messagesReceived - _receivedBefore == server.FramesSent();
}

void ScriptedTest::Settle() {
    // Some work takes a frame or two to reach the wire.
    constexpr int kQuietFrames = 3;
    int quietFrames = 0;
    ASSERT_TRUE(RunUntil([&] {
        // One busy frame starts the count again, so four quiet frames in a row are needed.
        quietFrames = IsWireQuiet() ? quietFrames + 1 : 0;
        return quietFrames > kQuietFrames;
    }));
}

void ScriptedTest::Advance(double seconds) {
    // A power of two, so that the steps add up exactly.
    constexpr double kStep = 0.25;
    Settle();
    // `Advance(1.25)` takes five steps. A fatal failure in `Settle` returns only from `Settle`, so
    // the loop must check for it to stop.
    for (double passed = 0; passed < seconds && !HasFatalFailure(); passed += kStep) {
        clock.Advance(kStep);
        Settle();
    }
}

}  // namespace pipfort
