// The dice page: the active deck, the collection below it, and the switch mode in which a chosen die waits
// for the player to pick its slot.
#pragma once

#include <vector>

#include "menu/collection/dice_container.h"

namespace pipfort {

class ScrollRectExt;
class Toggle;
class ToggleGroup;

class MenuDices final : public Component {
public:
    // `tab` is the page's button in the tab bar, which carries its marks.
    MenuDices(Object& owner, Object& tab);

    void SwitchDiceONButton(int diceID);
    // Does nothing outside switch mode.
    void SwitchDiceOFFButton();
    void OnMenuDiceClick();

    void ShowCriticalDamage(int percent);
    bool IsInHand(DiceType type) const;

    DiceContainers handSelection;
    std::vector<Ref<Toggle>> toggles;
    Ref<ScrollRectExt> menuDicesScrollRectExt;
    Ref<Text> criticalDamageText;

    // Holds a die only in switch mode.
    Ref<DiceContainer> switchDiceContainer;
    Ref<Object> diceSwitchField;

    // The cells of owned dice and of missing ones.
    const Template receivedDice;
    const Template allListItemDice;
    Ref<Object> receivedDiceParent;
    Ref<Object> allListDiceParent;
    Ref<ToggleGroup> receivedDiceToggleGroup;

    Ref<Object> newDiceIcon;
    Ref<Object> upgradableDice;
    Ref<Text> upgradableDiceCount;

private:
    void ShowSwitchField(bool shown);

    Ref<Object> _lists;
};

}  // namespace pipfort
