// The view that shows one die outside the board; IDiceService fills it. Its template needs an item "Slot" and
// may have any of the other widgets: controls/DieSlot.qml and controls/DieCard.qml are the usual two.
#pragma once

#include <vector>

#include "battle/dice/dice_attributes.h"
#include "engine/scene/component.h"

namespace pipfort {

class Dice;
class Image;
class ProgressBar;
class Text;

class DiceContainer final : public Component {
public:
    explicit DiceContainer(Object& owner);

    // `none` while it holds no die.
    DiceType Type() const;
    int DiceID() const { return static_cast<int>(Type()); }
    DiceQualityType Quality() const;
    // The collection level of the die that it holds.
    int Level() const;
    // The card bar is full.
    bool CanUpgrade() const;

    Ref<Dice> dice;
    Ref<Object> slot;                     // "Slot"
    Ref<Text> levelText;                  // "LevelText"
    Ref<Text> rarityText;                 // "RarityText"
    Ref<Object> newIcon;                  // "NewIcon"
    Ref<ProgressBar> progressor;          // "Progressor"; "UpgradeReady" is shown while it is full.
    Ref<Text> curCardsQuantityText;       // "CurCardsText"
    Ref<Text> maxCardsQuantityText;       // "MaxCardsText"
    std::vector<Ref<Image>> rarityGlows;  // Every "RarityGlow".
    // Openings of the dice page since the die was marked new; the second one takes the mark away.
    int DiceMenuOpenCount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMenuDiceOpened();
};

using DiceContainers = std::vector<Ref<DiceContainer>>;

}  // namespace pipfort
