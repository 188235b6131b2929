// A match of two real games whose waves are laid out so that a test knows what comes when.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "battle/game_mode.h"
#include "tests/support/lockstep.h"
#include "tests/support/test_tables.h"

namespace pipfort {

enum class MatchStage {
    // Wave 2 is half spawned, and wave 1 has cost lives.
    OrdinaryWave,
    // Wave 10: the host's boss is dead, and the guest's has silenced dice.
    OneBossDead,
};

class StagedMatch {
public:
    // Both players are in the menu. Once reached, the stage lasts for `stageSeconds` without a death or a
    // leak; the wave after it ends the match.
    StagedMatch(GameMode mode, MatchStage stage, double stageSeconds);

    // Both players buy dice and a power-up on the way.
    void PlayToStage();
    int StageWave() const;

    // Whether both are in the battle, and soon show the same one.
    testing::AssertionResult ComesToAgree();
    // Until both have their result, and on to the menu.
    void PlayToEnd();
    // Both in a menu with nothing over it; throws otherwise.
    void AwaitMenus();

private:
    GameMode _mode;
    MatchStage _stage;
    TestTables _tables;

public:
    Lockstep world;
    // The first master.
    LockstepGame& host;
    LockstepGame& guest;
};

bool IsInBattle(GameProcess& game);

}  // namespace pipfort
