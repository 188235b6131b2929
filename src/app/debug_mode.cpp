/*
 * Overwrites the static switches at each creation and refills the shared deck from the configured
 * dice, keeping their order.
 */
#include "app/debug_mode.h"

namespace pipfort {

void DebugMode::OnCreate() {
    offlineMode = false;
    debugMode = false;
    bot = true;
    canLose = true;
    bossRush = false;
    freeDice = false;
    diceTypeList.clear();
    for (const DebugDice& dice : _diceTypes) diceTypeList.push_back(dice.diceType);
}

}  // namespace pipfort
