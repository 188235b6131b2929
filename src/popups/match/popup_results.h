// The three popups with which a match ends: PvP, co-op and the tutorial. Each leads back to the menu.
#pragma once

#include "popups/match/results_item.h"
#include "popups/popup_controller.h"

namespace pipfort {

// The two ResultsItem blocks below are found by name for the winner and the loser, while userItem
// and opponentItem are roles that depend on the outcome.
class PopupResults final : public Component {
public:
    using Component::Component;

    // Puts the winner's look in the winner's place.
    void SetOutcome(bool isWin);
    void Close();

    // Has no initializer, unlike the finds below, so it tests false until it is assigned; the same
    // goes for opponentItem.
    Ref<ResultsItem> userItem;
    Ref<ResultsItem> opponentItem;

private:
    void OnCreate() override;
    void EventListener(const std::string& name);

    Ref<ResultsItem> _winResultsItem = Find<ResultsItem>("WinResultsItem");
    Ref<ResultsItem> _loseResultsItem = Find<ResultsItem>("LoseResultsItem");
    Ref<Object> _userItemParent = Find("UserItemParent");
    Ref<Object> _opponentItemParent = Find("OpponentItemParent");
    Ref<Object> _textWin = Find("TextWin");
    Ref<Object> _textLose = Find("TextLose");
};

// The request carries nothing but isWin, so the players and their rewards cannot be read from its
// Args.
class PopupResultsService final : public PopupController<IPopupResultsService, PopupResults> {
public:
    using Dependencies = Inject<IMatchmakingService, ICharacterService>;

    PopupResultsService(IMatchmakingService& matchmakingService, ICharacterService& characterService);

private:
    // Runs inside PopupController::Show, after the popup is made and before it is shown. If it
    // throws, the popup is destroyed and the exception travels on, so a later request can start
    // afresh.
    void Fill(PopupResults& view, const Args& args) override;

    // Held by reference, as is the service below: both must outlive this controller.
    IMatchmakingService& _matchmakingService;
    ICharacterService& _characterService;
};

class PopupResultsPVE final : public Component {
public:
    using Component::Component;

    void SetInfo(int wave);
    void Close();

    // Plain ResultsPlayer cards, without the reward columns and the count-up that ResultsItem adds
    // for PvP.
    Ref<ResultsPlayer> user = Find<ResultsPlayer>("User");
    Ref<ResultsPlayer> partner = Find<ResultsPlayer>("Partner");

private:
    void OnCreate() override;

    Ref<Text> _waveText = Find<Text>("WaveText");
    Ref<Text> _cardsText = Find<Text>("CardsText");
    Ref<Text> _cardsTitleText = Find<Text>("CardsTitleText");
};

// Its interface declares no Args and inherits the empty one, so the wave for SetInfo cannot arrive
// with the request.
class PopupResultsPVEService final : public PopupController<IPopupResultsPVEService, PopupResultsPVE> {
public:
    using Dependencies = Inject<IMatchmakingService, ICharacterService>;

    PopupResultsPVEService(IMatchmakingService& matchmakingService, ICharacterService& characterService);

private:
    void Fill(PopupResultsPVE& view, const Args& args) override;

    IMatchmakingService& _matchmakingService;
    ICharacterService& _characterService;
};

class PopupResultsTutorial final : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
    void EventListener(const std::string& name);
};

class PopupResultsTutorialService final
    : public PopupController<IPopupResultsTutorialService, PopupResultsTutorial> {
public:
    // PopupManager::Create gets this name as the template. Fill stays the empty base version, so
    // the view gets no data from its controller.
    PopupResultsTutorialService() : PopupController("PopupResultsTutorial") {}
};

}  // namespace pipfort
