/*
 * Shows one dice type's level and price, and passes the local player's taps on to GameController.
 * Only the player's side looks up a price text and a DiceContainer and gets a button, so a null
 * _diceContainer marks the side that is only displayed. Init sets the type and returns the level
 * to 1; later changes arrive through powerUpLevel, which SetText then prints.
 */
#include "battle/board/dice_power_up.h"

#include <algorithm>

#include "app/common_controller.h"
#include "app/text/localization_controller.h"
#include "battle/dice/dice.h"
#include "battle/dice/dice_info_press.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/records/user_data_model.h"
#include "engine/ui/button.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

DicePowerUp::DicePowerUp(Object& owner, bool isPlayer) : Component(owner) {
    if (!isPlayer) return;
    _priceText = Find<Text>("Price");
    _diceContainer = Find<DiceContainer>("DiceContainer");
    Button& button = owner.GetOrAdd<Button>();
    button.SetAction(this, &DicePowerUp::PowerUpButton);
    button.SetLongPressAction(this, &DicePowerUp::OnLongClick);
}

void DicePowerUp::Init(DiceType type, DiceQualityType qualityType, Color diceColor) {
    diceType = type;
    powerUpLevel = 1;
    if (_diceContainer) {
        // The die brings its own frame.
        CommonController::SetDiceContainer(static_cast<int>(type), *_diceContainer, 0);
        _diceContainer->dice->SetGrade(false);
    } else {
        Owner().Set("type", std::string(DiceTypeName(type)));
        Owner().Set("tone", diceColor);
        Owner().Set("legendary", qualityType == DiceQualityType::legendary);
    }
}

// Set powerUpLevel before calling this, as the label and the test for the maximum both read it. At
// the maximum a localized text replaces the price.
void DicePowerUp::SetText(int price) {
    _levelText->SetText(fmt::to_string(powerUpLevel));
    if (!_priceText) return;
    const bool isMax = powerUpLevel == kMaxPowerUpLevel;
    _priceText->SetRichText(
        "<sprite name=Mana>" +
        (isMax ? LocalizationController::GetString("MAX_POWER_UP_LEVEL") : fmt::to_string(price)));
}

void DicePowerUp::SetIcon(bool isSPEnough) {
    // Asked at every change of SP, and greying draws the picture anew.
    if (std::exchange(_isSPEnough, isSPEnough) == isSPEnough) return;
    // Only the player's side has a container, so a change of state may be reported only to that
    // side's buttons.
    _diceContainer->Owner().SetGrey(!isSPEnough);
    Owner().Set("affordable", isSPEnough);
}

void DicePowerUp::PowerUpButton() {
    GameController::PowerUp(diceType, false);
}

void DicePowerUp::OnLongClick() {
    if (_diceContainer->dice) ShowDiceInfo(*_diceContainer->dice);
}

Ref<DicePowerUp> FindPowerUp(DiceType type, bool isPlayer) {
    const auto& buttons = GameSceneManager::Instance()->PowerUps(isPlayer);
    // Matches on the current diceType, so buttons can be found by type only after Init.
    const auto found = std::ranges::find(buttons, type, [](const auto& button) { return button->diceType; });
    return found == buttons.end() ? nullptr : *found;
}

}  // namespace pipfort
