// Several real games and the real server on one stepped clock. They take short turns, and between two turns
// the wire is run dry, so a scenario goes as fast as the machine can and the same way however busy that is.
//
//     Lockstep world;
//     LockstepGame& first = world.Join();
//     LockstepGame& second = world.Join([](server::Player& player) { player.softMoney = 5000; });
//     first.Tap("ShopTab");  // Time passes for everybody.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tests/support/game_process.h"
#include "tests/support/local_server.h"
#include "tests/support/network_proxy.h"

namespace pipfort {

class Lockstep;

class LockstepGame final : public GameProcess {
public:
    LockstepGame(Lockstep& world, NetworkProxy& network, int userId, GameOptions options);

    Json Try(const std::string& command) override;
    void Restart() override;
    // From the next restart on, the device's date is ahead of the server's by this much.
    void SetClockError(int seconds) { _clockErrorSeconds = seconds; }

    int UserId() const { return _userId; }
    NetworkProxy& Network() { return _network; }

private:
    friend class Lockstep;

    void BeginTurn(double seconds);
    void EndTurn();
    // Takes note of a line of the game's output.
    void Hear(Json line);
    bool AwaitsNetwork() const;

    Lockstep& _world;
    NetworkProxy& _network;
    int _userId;
    int _clockErrorSeconds = 0;
    int _unsettled = 0;
    // Of the command under way; null while that needs more time.
    Json _answer;
};

class Lockstep {
public:
    using Change = std::function<void(server::Player&)>;

    explicit Lockstep(server::ServerOptions options = {});
    ~Lockstep();

    // A game that has just been installed and started. User ids count from 1.
    LockstepGame& Launch(GameOptions options = {});
    // A new player who is past the tutorial, in the menu.
    LockstepGame& Join(const Change& seed = {}, GameOptions options = {});

    LocalServer& Server() { return _server; }

    double Seconds() const { return _clock.Seconds(); }
    void Step(double seconds);
    // Moves the date on without any turn, for games that have quit.
    void Skip(double seconds) { _clock.Advance(seconds); }
    // False when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);

private:
    friend class LockstepGame;

    void PassTurn();
    void RunGames(double seconds);
    // Whether anything reached a game.
    bool DrainWire();

    SteppedClock _clock;
    LocalServer _server;
    std::vector<std::unique_ptr<NetworkProxy>> _networks;
    std::vector<std::unique_ptr<LockstepGame>> _games;
};

}  // namespace pipfort
