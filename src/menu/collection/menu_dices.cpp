/*
 * Finds the parts of the dice page by name, gives the cells and slots their behaviour, and turns
 * switch mode on and off. SwitchDiceONButton lays the chosen die in the switch slot and swaps the
 * lists for the switch field; SwitchDiceOFFButton undoes both. The state of the mode is nowhere
 * but in whether diceSwitchField is active.
 */
#include "menu/collection/menu_dices.h"

#include <algorithm>

#include "app/common_controller.h"
#include "app/text/localization_controller.h"
#include "app/ui/scroll_rect_ext.h"
#include "battle/dice/dice.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menu/collection/dice_cells.h"
#include "menu/collection/dice_context_menu.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {

// MainSceneManager must exist before the page is built, since its pager is read here. The marks
// are looked up in the tab, not in the page.
MenuDices::MenuDices(Object& owner, Object& tab)
    : Component(owner),
      handSelection(FindSeries<DiceContainer>("DeckSlot", kDeckSize)),
      toggles(HandSelectionUIToggle::BindAll(owner)),
      menuDicesScrollRectExt(Find<ScrollRectExt>("DiceScroll")),
      criticalDamageText(Find<Text>("CriticalDamageText")),
      switchDiceContainer(Find<DiceContainer>("SwitchSlot")),
      diceSwitchField(Find("SwitchField")),
      receivedDice{"OwnedDice", "menu/dice/OwnedCell", [](Object& cell) { cell.Add<DiceContextMenu>(); }},
      allListItemDice{"MissingDice", "menu/dice/MissingCell",
                      [](Object& cell) { cell.Add<AllListItemDice>(); }},
      receivedDiceParent(Find("OwnedCells")),
      allListDiceParent(Find("MissingCells")),
      receivedDiceToggleGroup(Find<ToggleGroup>("OwnedCells")),
      newDiceIcon(tab.Find("NewDiceIcon")),
      upgradableDice(tab.Find("UpgradableDice")),
      upgradableDiceCount(tab.Find("UpgradableDiceCount").GetOrAdd<Text>()),
      _lists(Find("Lists")) {
    for (const Ref<DiceContainer>& slot : handSelection) slot->Owner().Add<DiceSlotHandler>();
    // Lets every toggle of the group be off, so an open cell can be folded without opening
    // another.
    receivedDiceToggleGroup->allowSwitchOff = true;
    menuDicesScrollRectExt->parentScrollRect = MainSceneManager::Instance()->pager;
    Find<Button>("SwitchCancelButton").SetAction(this, &MenuDices::SwitchDiceOFFButton);
    tab.GetOrAdd<Button>().clicked.Subscribe(this, &MenuDices::OnMenuDiceClick);
}

void MenuDices::SwitchDiceONButton(int diceID) {
    CommonController::SetFullDiceContainer(*switchDiceContainer, diceID, true);
    // Position 1 is the top. The scroll goes there before ShowSwitchField locks it, as the player
    // could not bring the slots into view afterwards.
    menuDicesScrollRectExt->SetVerticalNormalizedPosition(1);
    ShowSwitchField(true);
}

void MenuDices::SwitchDiceOFFButton() {
    // Without the mode there is no die to destroy and no list to bring back, so callers need not
    // ask first.
    if (!diceSwitchField->IsActiveSelf()) return;
    Destroy(switchDiceContainer->dice);
    ShowSwitchField(false);
}

// The three always change together: while the field is shown, the lists are hidden and the page
// cannot scroll.
void MenuDices::ShowSwitchField(bool shown) {
    menuDicesScrollRectExt->vertical = !shown;
    _lists->SetActive(!shown);
    diceSwitchField->SetActive(shown);
}

void MenuDices::OnMenuDiceClick() {
    newDiceIcon->SetActive(false);
    EventController::Invoke<EventMessage::OnMenuDiceOpened>();
}

void MenuDices::ShowCriticalDamage(int percent) {
    criticalDamageText->SetText(LocalizationController::Format("DICE_LIST_CRITICAL", percent) + "%");
}

bool MenuDices::IsInHand(DiceType type) const {
    // A slot whose view is gone counts as not holding the type.
    return std::ranges::any_of(
        handSelection, [type](const Ref<DiceContainer>& slot) { return slot && slot->Type() == type; });
}

}  // namespace pipfort
