// Small groups of widgets that the popups fill. Each binds the items of its template by the names given here.
#pragma once

#include <string>
#include <utility>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

// What the next level adds to one stat of a die.
class UpgradeInfo final : public Component {
public:
    UpgradeInfo(Object& owner, std::string attribute)
        : Component(owner), attributeType(std::move(attribute)) {}

    // "Attack", "AttackSpeed", "Effect1" or "Effect2".
    const std::string attributeType;
    Ref<Object> upgrade = Find("Upgrade");
    Ref<Text> upgradeText = Find<Text>("UpgradeText");
};

// One level on a profile's rating scale.
class ProfileItem final : public Component {
public:
    using Component::Component;

    void Init(const std::string& /*level*/, const std::string& rating) { _ratingText->SetText(rating); }

private:
    Ref<Text> _ratingText = Find<Text>("RatingText");
};

// One day of the daily bonus, with a button "TakeButton" and a button "ChestButton" around the chest.
class BonusItem final : public Component {
public:
    explicit BonusItem(Object& owner);

    void TakeButton();
    void OnChestClick();

    Ref<Text> dayText = Find<Text>("DayText");
    Ref<Text> softMoneyText = Find<Text>("SoftMoneyText");
    Ref<Text> hardMoneyText = Find<Text>("HardMoneyText");
    Ref<Image> chest = Find<Image>("Chest");
    Ref<Object> locked = Find("Locked");
    Ref<Object> completed = Find("Completed");
    Ref<Object> active = Find("Active");
    int chestID = 0;
};

// A die as a plain picture in its frame.
class DiceImageContainer final : public Component {
public:
    using Component::Component;

    Ref<Image> dice = Find<Image>("Dice");
    Ref<Image> frame = Find<Image>("Frame");
};

// Cards of one die, as a prize.
class CardItem final : public Component {
public:
    using Component::Component;

    Ref<DiceContainer> diceContainer = Find<DiceContainer>("DiceContainer");
    Ref<Text> cardsQuantityText = Find<Text>("CardsQuantityText");
    Ref<Text> diceNameText = Find<Text>("DiceNameText");
};

}  // namespace pipfort
