// Hears the player's data arrive and hands it to the presenters of the menu's parts. The data can arrive in
// any scene: it is then kept, and nothing is drawn.
#pragma once

#include "menu/collection/collection_presenter.h"
#include "menu/collection/deck_presenter.h"
#include "menu/main/counter_presenter.h"
#include "menu/main/i_main_scene_service.h"
#include "menu/road/road_presenter.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {

struct ChestReward;

class MainSceneService final : public IMainSceneService {
public:
    using Dependencies =
        Inject<ICharacterService, IServerService, IPopupService, IDiceService, IMatchmakingService>;
    MainSceneService(ICharacterService& characterService, IServerService& serverService,
                     IPopupService& popupService, IDiceService& diceService,
                     IMatchmakingService& matchmakingService);

    const std::vector<std::vector<int>>& Decks() const override { return _decks.Decks(); }
    void SwitchDice(int diceID, DiceContainer& diceContainer) override {
        _decks.SwitchDice(diceID, diceContainer);
    }
    void OnToggleValueChange(int deckID) override { _decks.OnToggleValueChange(deckID); }
    const std::vector<DiceType>& NewDiceTypes() const override { return _collection.NewDiceTypes(); }

    void Dispose() override {}

private:
    void SetAttributes();
    void OnGetUserInfo();
    void OnChestReceived(const ChestReward& reward);
    void OnSceneLoaded(int scene);
    void OnSceneUnloaded(int scene);
    void DailyBonus();
    void OnLanguageChanged();

    void StepTutorial(MainSceneManager& scene);
    void ShowAttributeTexts(MainSceneManager& scene);
    void ShowShopVipState(MainSceneManager& scene) const;
    Routine InitAdChest();

    ICharacterService& _characterService;
    IServerService& _serverService;
    IPopupService& _popupService;
    IMatchmakingService& _matchmakingService;

    CounterPresenter _counters;
    RoadPresenter _road;
    DeckPresenter _decks;
    CollectionPresenter _collection;

    // The first visit to the menu after the start scene.
    bool _isFirstStart = false;
    bool _isVIP = false;
    bool _isPvEVIP = false;
};

}  // namespace pipfort
