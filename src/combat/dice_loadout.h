// What each dice type fights with: the tower of its pips, and its skills.
#pragma once

#include "battle/dice/dice_type.h"

namespace pipfort {

class Object;
class Tower;

// The pip is inactive until the die has given the tower its ID.
Tower& AddTower(Object& pip, DiceType type);
// Runs before the die is initialised.
void AddDiceSkills(Object& die, DiceType type);

}  // namespace pipfort
