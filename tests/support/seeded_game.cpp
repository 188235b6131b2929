/*
 * Launches the game once to create its account, quits, edits that account in the server's data
 * folder and launches again, so the second run loads the edited account.
 */
#include "tests/support/seeded_game.h"

#include "tests/support/local_server.h"

namespace pipfort {
namespace {

// The game's own server has no other account.
constexpr int kFirstUserId = 1;

}  // namespace

SeededGame::SeededGame(const Change& seed, GameOptions options) : GameProcess(std::move(options)) {
    // The first launch registers the account.
    if (!StepUntil([this] { return State()["scene"] == "MainScene"; })) throw std::runtime_error("no menu");
    Quit();
    Account([&](server::Player& player) {
        // Set before the test's own seed runs, which may therefore change it.
        player.gameCount = 1;
        if (seed) seed(player);
    });
    Relaunch();
}

server::Player SeededGame::Account(const Change& change) const {
    server::ServerOptions options;
    options.dataDirectory = Profile() + "/server";
    // Lives only for this call, over the data folder in the game's profile.
    LocalServer server(options);
    return change ? server.SeedPlayer(kFirstUserId, change) : server.LoadPlayer(kFirstUserId);
}

void SeededGame::Relaunch() {
    Restart();
    Await("MainScene");
}

}  // namespace pipfort
