// The real server inside the test's process: in a temporary folder, on a free loopback port, on the test's
// own thread. It answers only while the test pumps it, or otherwise runs Qt's events and calls Tick().
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "server/context.h"
#include "server/server.h"
#include "server/storage/player.h"

class QTemporaryDir;

namespace pipfort {

// Makes Qt's application object unless there is one. It then lasts as long as the process.
void EnsureQtApplication();

// Runs Qt's events, and `eachTurn` if given, until the condition holds. False at the deadline, which is real
// time.
bool PumpEventsUntil(const std::function<bool()>& condition, const std::function<void()>& eachTurn = {},
                     std::chrono::milliseconds deadline = std::chrono::seconds(20));

class LocalServer {
public:
    struct Account {
        int id = 0;
        std::string token;  // Good for every endpoint.
        std::string login;  // The internal credentials.
        std::string password;
    };

    // With a stepped clock of its own, which only Advance() moves.
    explicit LocalServer(server::ServerOptions options = {});
    // On the test's clock, which must outlive it.
    explicit LocalServer(const Clock& clock, server::ServerOptions options = {});
    ~LocalServer();

    // Stop drops every connection. Start brings the server back with the same data and port.
    void Stop();
    void Start();
    void Restart();

    // Changes take effect at the next Start().
    server::ServerOptions& Options() { return _options; }

    std::string Url() const;                               // "http://127.0.0.1:PORT"
    std::string SocketUrl(const std::string& path) const;  // "ws://127.0.0.1:PORT" and the path.
    // The configuration text that /config.json carries, for a test that skips the download.
    std::string ConfigJson() const;

    // Runs Qt's pending events and the server's due timers once.
    void Pump();
    bool PumpUntil(const std::function<bool()>& condition);
    // Moves the server's own clock.
    void Advance(double seconds);

    // Straight into the database, past the wire.
    Account CreateAccount();
    // Another token for an account, as a second device of its player would hold.
    Account SignIn(int userId);
    server::Player LoadPlayer(int userId);
    server::Player SeedPlayer(int userId, const std::function<void(server::Player&)>& change);

    // Both need a running server.
    server::Server& Get() { return *_server; }
    server::Context& Context() { return _server->GetContext(); }

private:
    SteppedClock _ownClock;
    const Clock& _clock;
    std::unique_ptr<QTemporaryDir> _folder;
    server::ServerOptions _options;
    std::unique_ptr<server::Server> _server;
};

}  // namespace pipfort
