// The base of tests in which one scripted server plays the auth, game and service servers.
#pragma once

#include <string>
#include <vector>

#include "net/answer.h"
#include "tests/support/device_test.h"
#include "tests/support/scripted_server.h"

namespace pipfort {

class ScriptedTest : public DeviceTest {
protected:
    static constexpr int kUserId = 7;
    static constexpr auto kClientKey = "client-secret";
    static constexpr auto kToken = "token-secret";

    // The account is known already, and the server says "ok" to every "user.login".
    ScriptedTest();
    ~ScriptedTest() override;

    // Runs frames, with the clock standing still, until nothing is on the wire or waiting for a frame.
    void Settle();
    // Steps the clock, settling after each step.
    void Advance(double seconds);

    // A callback that appends the answer's code to `codes`.
    AnswerCallback NoteCode() {
        return [this](const Record& answer) { codes.push_back(ErrorCodeOf(answer)); };
    }
    const Record& LastRequest() const { return server.requests.back(); }

    ScriptedServer server;
    std::vector<std::string> codes;

private:
    bool IsWireQuiet() const;

    std::int64_t _sentBefore;
    std::int64_t _receivedBefore;
};

}  // namespace pipfort
