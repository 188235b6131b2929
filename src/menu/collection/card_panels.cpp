/*
 * Wires the buttons of the two panels that unfold from a die's card. Both have a use button, which
 * is disabled when the panel opens for a die already in the hand. The upgrade panel also keeps a
 * click flag: once its upgrade button is clicked, further clicks on either button do nothing until
 * an upgrade is announced or the panel is disabled.
 */
#include "menu/collection/card_panels.h"

#include "app/bus/event_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_cells.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {

void UseDice(const DiceContainer& card) {
    // Restore makes DiceContextMenu hide its panels, including the one whose button was just
    // clicked, so it goes out before the die starts to wait.
    EventController::Invoke<EventMessage::Restore>();
    MainSceneManager::Instance()->menuDices->SwitchDiceONButton(card.DiceID());
}

CardPanel::CardPanel(Object& owner)
    : Component(owner),
      _diceContainer(owner.GetInParents<DiceContainer>()),
      _useButton(Find<Button>("UseButton")) {}

void CardPanel::OnEnable() {
    // Asked again at each enabling, because a panel is reused and the hand may have changed since
    // it was last shown.
    _useButton->SetInteractable(!MainSceneManager::Instance()->menuDices->IsInHand(_diceContainer->Type()));
}

// --- PopupInfoUse

PopupInfoUse::PopupInfoUse(Object& owner) : CardPanel(owner) {
    _useButton->SetAction(this, &PopupInfoUse::UseButton);
    Find<Button>("InfoButton").SetAction(this, &PopupInfoUse::InfoButton);
}

void PopupInfoUse::UseButton() {
    UseDice(*_diceContainer);
}

void PopupInfoUse::InfoButton() {
    OpenDiceInfo(*_diceContainer, true);
}

// --- PopupUpgrade

PopupUpgrade::PopupUpgrade(Object& owner)
    : CardPanel(owner), _upgradeCostText(Find<Text>("UpgradeCostText")) {
    _useButton->SetAction(this, &PopupUpgrade::UseButton);
    Find<Button>("UpgradeButton").SetAction(this, &PopupUpgrade::UpgradeButton);
}

void PopupUpgrade::ShowPrice(int price) {
    _upgradeCostText->SetText(std::to_string(price));
}

void PopupUpgrade::OnCreate() {
    EventController::AddListener<EventMessage::OnDiceUpgrade>(this, &PopupUpgrade::OnDiceUpgrade);
}

void PopupUpgrade::OnDisable() {
    _isClicked = false;
}

void PopupUpgrade::OnDestroy() {
    EventController::RemoveListener<EventMessage::OnDiceUpgrade>(this, &PopupUpgrade::OnDiceUpgrade);
}

void PopupUpgrade::OnDiceUpgrade(int /*diceID*/, int /*criticalDamage*/) {
    // The ID is ignored: an upgrade of any die releases the buttons.
    _isClicked = false;
}

void PopupUpgrade::UseButton() {
    if (!_isClicked) UseDice(*_diceContainer);
}

// The upgrade itself is bought in the dice info, where the player sees what it brings.
void PopupUpgrade::UpgradeButton() {
    // exchange gives the old value: the first click gets false and opens the info, a second gets
    // true and does nothing.
    if (!std::exchange(_isClicked, true)) OpenDiceInfo(*_diceContainer, true);
}

}  // namespace pipfort
