// The small controls of the dice page: a deck's toggle, a deck slot and the cell of a missing die.
#pragma once

#include <vector>

#include "engine/ui/pointer.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

class Toggle;

inline constexpr int kDeckCount = 3;

// Closes whatever is open on the page, and shows the dice info of the view's die.
void OpenDiceInfo(const DiceContainer& diceContainer, bool isAvailable);

class HandSelectionUIToggle final : public Component {
public:
    HandSelectionUIToggle(Object& owner, int deckID);

    // Puts one on each of a page's items "DeckToggle0" to "DeckToggle2", and gives their toggles.
    static std::vector<Ref<Toggle>> BindAll(const Object& page);

private:
    void OnValueChange(bool isOn);

    Ref<Toggle> _toggle;
    int _deckID;
};

class DiceSlotHandler final : public Component, public IDropHandler {
public:
    explicit DiceSlotHandler(Object& owner);

private:
    void OnDiceClick();
    void OnDrop(const PointerEvent& event) override;

    Ref<DiceContainer> _diceContainer;
};

class AllListItemDice final : public Component {
public:
    explicit AllListItemDice(Object& owner);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSetDiceContainersComplete();
    void InfoButton();

    Ref<DiceContainer> _diceContainer;
};

}  // namespace pipfort
