// One player in the menu, with the steps that the scenarios about rewards and the shop share.
#pragma once

#include <gmock/gmock.h>

#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"

namespace pipfort {

// Drives one game client in a Lockstep world and reads the same player's account straight from
// that world's server. Enter has to run first, since every step that touches the client goes
// through a pointer that is null until then. Holds ties both sides together by comparing the
// account with the counters on the screen.
class MenuVisit : public testing::Test {
protected:
    void Enter(const Lockstep::Change& seed = {}) { game = &world.Join(seed); }

    void Relaunch() {
        game->Restart();
        game->Await("MainScene");
    }

    server::Player Account() { return world.Server().LoadPlayer(game->UserId()); }

    void OpenPage(const std::string& tab) { pipfort::OpenPage(*game, tab); }

    void TapInShop(const std::string& cell) {
        game->Do("scroll " + cell);
        game->Tap(cell);
    }

    // Before the first tap can have been answered.
    void TapTwice(const std::string& name) {
        // The stalled channel keeps back the answer to the first tap until Release. The second
        // goes through Try, as the first may already have taken the control away.
        game->Await(name);
        game->Network().Stall(NetworkProxy::kMain);
        game->Tap(name);
        game->Try("tap " + name);
        game->Network().Release();
    }

    void WatchAd() {
        game->Await("AdScreen");
        game->AwaitGone("AdScreen");
        game->Step(0.5);
    }

    void TakeChest() {
        game->Tap("PopupOpenChest/TakeButton");
        game->AwaitGone("PopupOpenChest");
    }

    // The server has these balances, and the counters come to show them.
    testing::AssertionResult Holds(int coins, int gems) {
        const auto seen = [this] {
            // In the order of the failure message: coins and gems on the server, then the same two
            // on the screen.
            const server::Player player = Account();
            return std::vector{player.softMoney, player.hardMoney,
                               std::stoi(game->Text("Header/SoftMoneyText")),
                               std::stoi(game->Text("Header/HardMoneyText"))};
        };
        game->Step(0.5);
        if (world.StepUntil([&] { return seen() == std::vector{coins, gems, coins, gems}; }, 10))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "kept, then shown: " << testing::PrintToString(seen());
    }

    // The server is asked for the expected balances once, up front, so this suits rewards whose
    // size the test cannot foretell.
    testing::AssertionResult CountersFollow() { return Holds(Account().softMoney, Account().hardMoney); }

    static int CardCount(const server::Player& player) {
        int cards = 0;
        for (const auto& [type, owned] : player.dice) cards += owned.cards;
        return cards;
    }

    Lockstep world;
    LockstepGame* game = nullptr;
};

}  // namespace pipfort
