// The part of the `state` answer that describes a running battle.
#pragma once

#include "tools/drive/command.h"

namespace pipfort::drive {

// Adds nothing outside the battle scene. "own" is the local player's side throughout, so the boards of two
// clients agree when one's "board" is the other's "opponentBoard".
void AddBattleState(Json& answer);

}  // namespace pipfort::drive
