// The real game for a player who is past the tutorial, with an account that the test shapes.
//
//     SeededGame game([](server::Player& player) { player.softMoney = 5000; });
//     game.Tap("ShopTab");
#pragma once

#include <functional>

#include "server/storage/player.h"
#include "tests/support/game_process.h"

namespace pipfort {

class SeededGame : public GameProcess {
public:
    using Change = std::function<void(server::Player&)>;

    // Returns in the menu, once the loading screen has gone.
    explicit SeededGame(const Change& seed = {}, GameOptions options = {});

    // The account in the server's database. The game learns of a change when it next asks. Not during a
    // match.
    server::Player Account(const Change& change = {}) const;
    // Quits and comes back to the menu.
    void Relaunch();
};

}  // namespace pipfort
