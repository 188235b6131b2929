/*
 * Runs the server on the test's own thread, where Pump handles Qt's events and then ticks it, and
 * PumpUntil repeats that until a condition holds or the deadline passes. The options outlive each
 * server: the constructor settles the data folder and Start writes back the port, so a restarted
 * server returns to the same place. The account methods go through the server's context, so they
 * need it to be running.
 */
#include "tests/support/local_server.h"

#include <thread>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fmt/format.h>

#include "engine/qt/offscreen_window.h"
#include "server/auth/accounts.h"
#include "server/auth/auth_operations.h"
#include "server/documents.h"
#include "server/storage/player_store.h"

namespace pipfort {

void EnsureQtApplication() {
    // The kind that can hold a window, as a later test of the same process may need one.
    EnsureOffscreenApplication();
}

bool PumpEventsUntil(const std::function<bool()>& condition, const std::function<void()>& eachTurn,
                     std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    // The condition comes before the deadline, so one that already holds succeeds even when no
    // time is left.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        QCoreApplication::processEvents();
        if (eachTurn) eachTurn();
    }
    return true;
}

// The own clock is not constructed yet here, but the other constructor only binds a reference to
// it. It is the first member, so it is ready before Start hands it to the server.
LocalServer::LocalServer(server::ServerOptions options) : LocalServer(_ownClock, std::move(options)) {}

LocalServer::LocalServer(const Clock& clock, server::ServerOptions options)
    : _clock(clock), _options(std::move(options)) {
    EnsureQtApplication();
    if (_options.dataDirectory.empty()) {
        _folder = std::make_unique<QTemporaryDir>();
        _options.dataDirectory = _folder->path().toStdString();
    }
    Start();
}

LocalServer::~LocalServer() = default;

void LocalServer::Stop() {
    _server.reset();
}

void LocalServer::Start() {
    _server = std::make_unique<server::Server>(_options, _clock);
    // Keeps the port that the server really got, so that Url() can name it and the next Start asks
    // for it again.
    _options.port = _server->Port();
}

void LocalServer::Restart() {
    Stop();
    Start();
}

std::string LocalServer::Url() const {
    return fmt::format("http://{}:{}", _options.listenAddress, _options.port);
}

std::string LocalServer::SocketUrl(const std::string& path) const {
    return fmt::format("ws://{}:{}{}", _options.listenAddress, _options.port, path);
}

std::string LocalServer::ConfigJson() const {
    return server::ClientConfig(_options, fmt::format("{}:{}", _options.listenAddress, _options.port));
}

void LocalServer::Pump() {
    QCoreApplication::processEvents();
    // After Stop there is nothing to tick, but the test's own Qt objects still get their events.
    if (_server) _server->Tick();
}

bool LocalServer::PumpUntil(const std::function<bool()>& condition) {
    return PumpEventsUntil(condition, [this] { Pump(); });
}

void LocalServer::Advance(double seconds) {
    // The addresses tell which constructor ran: they are equal only when no outside clock was
    // given.
    if (&_clock != &_ownClock) throw std::logic_error("this server runs on the test's clock");
    _ownClock.Advance(seconds);
    Pump();
}

LocalServer::Account LocalServer::CreateAccount() {
    const int id = server::RegisterPlayer(Context());
    const server::Credentials credentials = Context().accounts.IssueCredentials(id);
    return {id, Context().accounts.IssueToken(id), credentials.login, credentials.password};
}

LocalServer::Account LocalServer::SignIn(int userId) {
    // Only a token is issued here, so the login and password stay empty.
    return {userId, Context().accounts.IssueToken(userId), "", ""};
}

server::Player LocalServer::LoadPlayer(int userId) {
    return Context().players.Load(userId);
}

server::Player LocalServer::SeedPlayer(int userId, const std::function<void(server::Player&)>& change) {
    return Context().players.Update(userId, change);
}

}  // namespace pipfort
