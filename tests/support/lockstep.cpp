#include "tests/support/lockstep.h"

#include <algorithm>

#include <fmt/format.h>

#include "server/storage/player_store.h"

namespace pipfort {
namespace {

// Also the time that a message takes on a good connection.
constexpr double kTurnSeconds = 0.05;
constexpr int kTurnsBetweenLooks = 4;
// What a socket is given takes a few rounds of Qt's events to come out at the proxy.
constexpr int kQuietRounds = 4;
constexpr std::string_view kLockstepOption = "--lockstep";

}  // namespace

LockstepGame::LockstepGame(Lockstep& world, NetworkProxy& network, int userId, GameOptions options)
    : GameProcess(std::move(options)), _world(world), _network(network), _userId(userId) {}

GameProcess::Json LockstepGame::Try(const std::string& command) {
    _answer = nullptr;
    Hear(GameProcess::Try(command));
    while (_answer.is_null()) _world.PassTurn();
    return _answer;
}

void LockstepGame::Restart() {
    *std::next(std::ranges::find(Options().moreArguments, kLockstepOption)) =
        fmt::to_string(_world._clock.UtcMilliseconds() + _clockErrorSeconds * 1000LL);
    GameProcess::Restart();
}

void LockstepGame::BeginTurn(double seconds) {
    if (IsRunning()) Send(fmt::format("turn {}", seconds));
}

void LockstepGame::EndTurn() {
    if (IsRunning()) Hear(Receive("turn"));
}

void LockstepGame::Hear(Json line) {
    _unsettled = line.at("unsettled");
    line.erase("unsettled");
    if (!line.value("turnOver", false)) _answer = std::move(line);
}

bool LockstepGame::AwaitsNetwork() const {
    return IsRunning() && _unsettled > 0 && !_network.IsHolding();
}

Lockstep::Lockstep(server::ServerOptions options) : _server(_clock, std::move(options)) {}

Lockstep::~Lockstep() = default;

LockstepGame& Lockstep::Launch(GameOptions options) {
    const int userId = static_cast<int>(_games.size()) + 1;
    NetworkProxy& network =
        *_networks.emplace_back(std::make_unique<NetworkProxy>(_clock, _server.Options().port));
    options.seed += userId - 1;
    options.moreArguments.insert(
        options.moreArguments.end(),
        {"--server", network.Url(), std::string(kLockstepOption), fmt::to_string(_clock.UtcMilliseconds())});
    return *_games.emplace_back(std::make_unique<LockstepGame>(*this, network, userId, std::move(options)));
}

LockstepGame& Lockstep::Join(const Change& seed, GameOptions options) {
    LockstepGame& game = Launch(std::move(options));
    const int userId = game.UserId();

    // Between the registration and the login, so that the game never sees the account as it was made.
    constexpr int kMostTurns = 600;
    for (int turn = 0; turn < kMostTurns && !_server.Context().players.Find(userId); ++turn) PassTurn();
    _server.SeedPlayer(userId, [&](server::Player& player) {
        player.gameCount = 1;
        if (seed) seed(player);
    });
    game.Await("MainScene");
    return game;
}

void Lockstep::Step(double seconds) {
    for (auto turns = std::lround(seconds / kTurnSeconds); turns > 0; --turns) PassTurn();
}

bool Lockstep::StepUntil(const std::function<bool()>& condition, double seconds) {
    const double deadline = _clock.Seconds() + seconds;
    while (!condition()) {
        if (_clock.Seconds() >= deadline) return false;
        Step(kTurnsBetweenLooks * kTurnSeconds);
    }
    return true;
}

void Lockstep::PassTurn() {
    RunGames(kTurnSeconds);
    _clock.Advance(kTurnSeconds);
    // A game reads what has come for it in a turn of no time, in which it answers what it answers of itself,
    // as a pong is. A handshake or a download goes to and fro several times. The game's own time limits end
    // this loop.
    while (DrainWire() || std::ranges::any_of(_games, &LockstepGame::AwaitsNetwork)) RunGames(0);
}

void Lockstep::RunGames(double seconds) {
    for (const auto& game : _games) game->BeginTurn(seconds);
    for (const auto& game : _games) game->EndTurn();
}

bool Lockstep::DrainWire() {
    const auto toGames = [this] {
        std::int64_t bytes = 0;
        for (const auto& network : _networks) bytes += network->BytesToDevice();
        return bytes;
    };
    const std::int64_t before = toGames();
    for (int quiet = 0; quiet < kQuietRounds; ++quiet) {
        _server.Pump();
        for (const auto& network : _networks) {
            if (network->Pump()) quiet = 0;
        }
    }
    return toGames() != before;
}

}  // namespace pipfort
