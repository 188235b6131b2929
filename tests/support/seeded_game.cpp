#include "tests/support/seeded_game.h"

#include "tests/support/local_server.h"

namespace pipfort {
namespace {

// The game's own server has no other account.
constexpr int kFirstUserId = 1;

}  // namespace

SeededGame::SeededGame(const Change& seed, GameOptions options) : GameProcess(std::move(options)) {
    // The first launch registers the account.
    Await("MainScene");
    Relaunch([&](server::Player& player) {
        player.gameCount = 1;
        if (seed) seed(player);
    });
}

server::Player SeededGame::Relaunch(const Change& change) {
    Quit();
    server::ServerOptions options;
    options.dataDirectory = Profile() + "/server";
    server::Player player = LocalServer(options).SeedPlayer(
        kFirstUserId, change ? change : [](server::Player&) {});
    Restart();
    Await("MainScene");
    AwaitGone("LoadingScreen/Panel");
    return player;
}

}  // namespace pipfort
