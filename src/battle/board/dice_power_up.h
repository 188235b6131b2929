// The button that raises one dice type's level for the rest of the match. The other side's only show.
#pragma once

#include "battle/dice/dice_attributes.h"
#include "engine/ui/text.h"

namespace pipfort {

class DiceContainer;

class DicePowerUp final : public Component {
public:
    DicePowerUp(Object& owner, bool isPlayer);

    void Init(DiceType type, DiceQualityType qualityType, Color diceColor);
    void SetText(int price);
    void SetIcon(bool isSPEnough);

    int powerUpLevel = 0;
    DiceType diceType = DiceType::none;

private:
    void PowerUpButton();
    void OnLongClick();

    Ref<Text> _levelText = Find<Text>("Level");
    Ref<Text> _priceText;
    Ref<DiceContainer> _diceContainer;
    bool _isSPEnough = true;
};

// Null for a type that is not in that side's deck.
Ref<DicePowerUp> FindPowerUp(DiceType type, bool isPlayer);

}  // namespace pipfort
