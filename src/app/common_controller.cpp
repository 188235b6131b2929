/*
 * Looks up the service behind each method on every call and forwards the arguments unchanged; no
 * state or result is kept here.
 */
#include "app/common_controller.h"

#include "api/profile/i_character_service.h"
#include "menu/collection/i_dice_service.h"

namespace pipfort {

void CommonController::LogicIncVar(const std::string& incName, int treeID) {
    Service<ICharacterService>()->LogicIncVar(incName, treeID);
}

void CommonController::GetNextDiceInfo(int curDiceID, bool isNext) {
    Service<IDiceService>()->GetNextDiceInfo(curDiceID, isNext);
}

void CommonController::SetDiceContainer(int diceID, DiceContainer& diceContainer, int level) {
    Service<IDiceService>()->SetDiceContainer(diceID, diceContainer, level);
}

// The container comes first here, but the id comes first in SetDiceContainer.
void CommonController::SetFullDiceContainer(DiceContainer& diceContainer, int diceID, bool isDragEnable) {
    Service<IDiceService>()->SetFullDiceContainer(diceContainer, diceID, isDragEnable);
}

}  // namespace pipfort
