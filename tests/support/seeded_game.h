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

    // Quits, changes the account, and comes back to the menu. Gives the account as the server had it then.
    server::Player Relaunch(const Change& change = {});
};

}  // namespace pipfort
