// What the scenarios that play a battle have in common: getting there, a finger that plays, and a pair of
// eyes on both screens.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/game_mode.h"
#include "tests/support/game_process.h"

namespace pipfort {

// From the menu; a game that is alone gets the bot.
void EnterQuickGame(const std::vector<GameProcess*>& games, GameMode mode);

// Drags one die onto another that takes it; false when there is no such pair. `turn` picks among the pairs.
bool MergeAPair(GameProcess& game, const GameProcess::Json& state, int turn = 0);

bool ShowsResults(const GameProcess::Json& state);

// Follows a running match on the master and on the other client. Something is always on its way between the
// two, so what counts is a difference that is still there at the next look.
class MirrorWatch {
public:
    // A sync period, and the time that a message takes.
    static constexpr double kSecondsBetweenLooks = 0.25;

    // Throws for such a difference.
    void Look(const GameProcess::Json& master, const GameProcess::Json& mirror);

private:
    GameProcess::Json _masterBefore;
    std::set<std::string> _differences;
};

}  // namespace pipfort
