// The two panels of buttons that unfold from an owned die's card: one for any die, one for a die that has the
// cards for its next level.
#pragma once

#include "menu/collection/dice_container.h"

namespace pipfort {

class Button;

// Closes whatever is open on the dice page, and has the card's die wait for a deck slot.
void UseDice(const DiceContainer& card);

class CardPanel : public Component {
protected:
    // The panel lies below its card.
    explicit CardPanel(Object& owner);

    Ref<DiceContainer> _diceContainer;
    Ref<Button> _useButton;

private:
    void OnEnable() override;
};

class PopupInfoUse final : public CardPanel {
public:
    explicit PopupInfoUse(Object& owner);

private:
    void UseButton();
    void InfoButton();
};

class PopupUpgrade final : public CardPanel {
public:
    explicit PopupUpgrade(Object& owner);

    void ShowPrice(int price);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnDiceUpgrade(int diceID, int criticalDamage);
    void UseButton();
    void UpgradeButton();

    Ref<Text> _upgradeCostText;
    bool _isClicked = false;
};

}  // namespace pipfort
