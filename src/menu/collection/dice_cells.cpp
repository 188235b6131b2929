/*
 * Turns toggles, clicks and drops into calls on the main controller or into the dice info popup. A
 * deck's toggle reports its deck ID when switched on. A deck slot takes the die that waits or is
 * dropped on it, and otherwise shows the info of its own die. The cell of a missing die opens the
 * same info marked as unavailable, and greys its die after a fill.
 */
#include "menu/collection/dice_cells.h"

#include <fmt/format.h>

#include "app/common_controller.h"
#include "app/main_controller.h"
#include "battle/dice/dice.h"
#include "engine/ui/toggle.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {

void OpenDiceInfo(const DiceContainer& diceContainer, bool isAvailable) {
    // Level reads through the die, so an empty view has to stop here; nothing open is closed in
    // that case either.
    if (!diceContainer.dice) return;
    EventController::Invoke<EventMessage::Restore>();
    CommonController::ShowPopup<IPopupDiceInfoService>(
        {diceContainer.DiceID(), diceContainer.Level(), isAvailable});
}

// --- HandSelectionUIToggle

HandSelectionUIToggle::HandSelectionUIToggle(Object& owner, int deckID)
    : Component(owner), _toggle(owner.GetOrAdd<Toggle>()), _deckID(deckID) {
    _toggle->changed.Subscribe(this, &HandSelectionUIToggle::OnValueChange);
}

std::vector<Ref<Toggle>> HandSelectionUIToggle::BindAll(const Object& page) {
    std::vector<Ref<Toggle>> toggles;
    // Bound in ascending order, so a toggle's place in the result is its deck ID.
    for (int deckID = 0; deckID < kDeckCount; ++deckID) {
        toggles.push_back(
            page.Find(fmt::format("DeckToggle{}", deckID)).Add<HandSelectionUIToggle>(deckID)._toggle);
    }
    return toggles;
}

void HandSelectionUIToggle::OnValueChange(bool isOn) {
    // Switching off is ignored, so a change of deck is reported just by the toggle that was
    // chosen.
    if (isOn) MainController::OnToggleValueChange(_deckID);
}

// --- DiceSlotHandler

DiceSlotHandler::DiceSlotHandler(Object& owner)
    : Component(owner), _diceContainer(owner.GetOrAdd<DiceContainer>()) {
    owner.GetOrAdd<Button>().SetAction(this, &DiceSlotHandler::OnDiceClick);
}

void DiceSlotHandler::OnDiceClick() {
    const DiceContainer& waiting = *MainSceneManager::Instance()->menuDices->switchDiceContainer;
    // While a die waits for a slot, a click places it here instead of opening the info.
    if (waiting.dice) {
        MainController::SwitchDice(waiting.DiceID(), *_diceContainer);
    } else {
        OpenDiceInfo(*_diceContainer, true);
    }
}

void DiceSlotHandler::OnDrop(const PointerEvent& event) {
    // A drop without a dragged object, or with one that is not a die, is ignored.
    const Dice* dice = event.dragged ? event.dragged->Get<Dice>() : nullptr;
    if (dice) MainController::SwitchDice(static_cast<int>(dice->Type()), *_diceContainer);
}

// --- AllListItemDice

AllListItemDice::AllListItemDice(Object& owner)
    : Component(owner), _diceContainer(owner.GetOrAdd<DiceContainer>()) {
    owner.GetOrAdd<Button>().SetAction(this, &AllListItemDice::InfoButton);
}

void AllListItemDice::OnCreate() {
    EventController::AddListener<EventMessage::OnSetDiceContainersComplete>(
        this, &AllListItemDice::OnSetDiceContainersComplete);
}

void AllListItemDice::OnDestroy() {
    EventController::RemoveListener<EventMessage::OnSetDiceContainersComplete>(
        this, &AllListItemDice::OnSetDiceContainersComplete);
}

void AllListItemDice::OnSetDiceContainersComplete() {
    // The event does not say which cells were filled, so each cell reacts to any fill. The grey
    // belongs to the die's object, not to the cell, so it is set again in case the fill brought
    // another die.
    if (_diceContainer->dice) _diceContainer->dice->Owner().SetGrey(true);
}

void AllListItemDice::InfoButton() {
    OpenDiceInfo(*_diceContainer, false);
}

}  // namespace pipfort
