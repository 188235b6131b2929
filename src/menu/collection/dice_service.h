// The dice catalogue, built once from the tables, and the filling of dice views.
#pragma once

#include "battle/board/merge_dictionary.h"
#include "menu/collection/i_dice_service.h"

namespace pipfort {

class ICharacterService;
class IPopupService;
class IServerService;
struct TowerItem;

// Holds the catalogue and the lists of collection cells for the menu. The cells themselves belong
// to the scene, so a Ref in these lists can go dead and must be tested before use.
class DiceService final : public IDiceService {
public:
    using Dependencies = Inject<ICharacterService, IServerService, IPopupService>;
    DiceService(ICharacterService& characterService, IServerService& serverService,
                IPopupService& popupService);

    // Gives the list itself, so callers add their cells straight to it.
    DiceContainers& ReceivedDices() override { return _receivedDices; }
    DiceContainers& AllDices() override { return _allDices; }
    const std::vector<DiceAttributes>& AllDiceList() const override { return _allDiceList; }
    const DiceContainers& AllSortedDices() const override { return _allSortedDices; }
    void SetAllSortedDices(DiceContainers cells) override { _allSortedDices = std::move(cells); }
    // Inside the class the plain name means this method, so the type is written with its
    // namespace.
    const pipfort::MergeDictionary& MergeDictionary() const override { return _mergeDictionary; }

    Routine SetDiceContainersRoutine(std::vector<int> idList, DiceContainers diceContainers,
                                     std::optional<std::vector<int>> deckLevels) override;
    void SetDiceContainer(int diceID, DiceContainer& diceContainer, int level) override;
    void SetDiceProgressor(DiceContainer& diceContainer) override;
    void SetFullDiceContainer(DiceContainer& diceContainer, int diceID, bool isDragEnable) override;
    void GetNextDiceInfo(int curDiceID, bool isNext) override;

    void Dispose() override {}

private:
    void OnTablesLoaded();
    void OnSceneUnloaded(int scene);
    void OnGetUserInfo();
    void OnDiceUpgrade(int diceID, int criticalDamage);

    // Does nothing while the dice info popup is closed.
    void DiceInfo(int diceID);
    bool IsDiceInfoOpen() const;
    // Both null when there is none.
    const TowerItem* OwnedItem(int diceID) const;
    const DiceAttributes* PlayerEntry(int diceID) const;

    ICharacterService& _characterService;
    IServerService& _serverService;
    IPopupService& _popupService;

    DiceContainers _receivedDices;
    DiceContainers _allDices;
    // Stays as it is when the main scene unloads, unlike the two lists above; GetNextDiceInfo
    // drops its dead cells before each step.
    DiceContainers _allSortedDices;
    std::vector<DiceAttributes> _allDiceList;
    pipfort::MergeDictionary _mergeDictionary;
    // Set by the first OnGetUserInfo and not taken back; until then SetDiceContainersRoutine keeps
    // waiting.
    bool _areOwnedDiceKnown = false;
};

}  // namespace pipfort
