/*
 * Opens the info popup for the die under a long press, handing it a Ref to the die.
 */
#include "battle/dice/dice_info_press.h"

#include "app/common_controller.h"
#include "battle/dice/dice.h"
#include "popups/popup_interfaces.h"

namespace pipfort {

void ShowDiceInfo(Dice& dice) {
    CommonController::ShowPopup<IPopupDiceInfoInGameService>({Ref<Dice>(dice)});
}

bool DiceInfoPress::OnLongPress(const PointerEvent& /*event*/) {
    ShowDiceInfo(*Owner().Get<Dice>());
    return true;
}

}  // namespace pipfort
