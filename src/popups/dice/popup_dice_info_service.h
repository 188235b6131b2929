// One die of the collection: its stats at the player's level, what the next level or a power-up would add,
// and the ways to upgrade it and to put it into the deck.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class Button;
class DiceContainer;
class DiceStatSheet;
class ICharacterService;
class IDiceService;
class IMainSceneService;
class IServerService;
struct DiceAttributes;
struct ParloTableTowersTypesItem;

class PopupDiceInfo final : public Component {
public:
    explicit PopupDiceInfo(Object& owner);

    // `upgradedAttributes` is null at the top level. `upgrade` tells that the player holds the cards for it.
    void Init(const DiceAttributes* upgradedAttributes, const ParloTableTowersTypesItem& typeRow,
              bool upgrade, bool isDiceAvailable, bool isUsed);

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    void FillContainer();
    void Upgrade(const DiceAttributes* upgradedAttributes, bool upgrade);
    void UseButton();
    void UpgradeButton();
    void NextDiceInfo(bool isNext) const;
    void OnPointerDownUpgradeInfoButton();
    void OnPointerUpUpgradeInfoButton();

    Ref<DiceContainer> _diceContainer;
    Ref<DiceStatSheet> _sheet;
    Ref<Button> _upgradedButton;
    Ref<Button> _useButton;
    int _diceId = 0;
    Subscriptions _subscriptions;
};

class PopupDiceInfoService final : public PopupController<IPopupDiceInfoService, PopupDiceInfo> {
public:
    using Dependencies = Inject<IDiceService, IServerService, ICharacterService, IMainSceneService>;
    PopupDiceInfoService(IDiceService& diceService, IServerService& serverService,
                         ICharacterService& characterService, IMainSceneService& mainSceneService);

    void Init(int diceID, int diceLevel, bool isDiceAvailable) override;

private:
    void Fill(PopupDiceInfo& /*view*/, const Args& args) override {
        Init(args.diceID, args.diceLevel, args.isDiceAvailable);
    }

    const DiceAttributes* FindEntry(int diceID, int level) const;
    bool HasCardsToUpgrade(int diceID) const;
    bool IsInActiveDeck(int diceID) const;

    IDiceService& _diceService;
    IServerService& _serverService;
    ICharacterService& _characterService;
    IMainSceneService& _mainSceneService;
};

}  // namespace pipfort
