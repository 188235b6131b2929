/*
 * Fills the popups that end a match and leads back to the menu. The PvP and co-op services take
 * their data from the match summaries and ask for the logout last, while the views' OK buttons
 * close the popup and load the menu scene. The tutorial popup has no data to fill here: an event
 * from its popup moves the tutorial on and loads the menu.
 */
#include "popups/match/popup_results.h"

#include "api/json_mapper.h"
#include "app/async_scene_loader.h"
#include "app/common_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "menu/main/tutorial_stage.h"
#include "services/match/i_matchmaking_service.h"
#include "services/match/invite_model.h"

namespace pipfort {
namespace {

// The menu takes the loading screen away itself, once it is filled.
template <class Controller>
void CloseToMenu() {
    CommonController::HidePopup<Controller>();
    AsyncSceneLoader::Instance()->LoadAsyncScene(kMainSceneName, false);
}

void Place(const Component& item, Object& parent) {
    // The parent is set first because the zero position is relative to it.
    item.Owner().SetParent(&parent);
    item.Owner().SetLocalPosition({});
}

void LogResult(const IMatchmakingService& match) {
    const GameFinishModel& result = match.GameFinish();
    // An invitation is optional, so a match without one is logged with game id 0.
    Log::Error("InviteModel - {} - SetupPopup", match.InviteModel() ? match.InviteModel()->gameID : 0);
    Log::Error("GameFinish - {}, Reward - {} - SetupPopup", result.ToJson(),
               json_mapper::Write(result.rewards));
}

}  // namespace

// --- PvP

void PopupResults::OnCreate() {
    Find<Button>("OkButton").SetAction(this, &PopupResults::Close);
    Owner().Get<UIPopup>()->eventListener.Subscribe(this, &PopupResults::EventListener);
}

// Has to run before userItem or opponentItem is used, since it points them at the winner's and
// loser's panels. On a win the panels stay where they are; on a loss each is moved under the
// parent of the player it now shows.
void PopupResults::SetOutcome(bool isWin) {
    Owner().Set("isWin", isWin);
    _textWin->SetActive(isWin);
    _textLose->SetActive(!isWin);
    userItem = isWin ? _winResultsItem : _loseResultsItem;
    opponentItem = isWin ? _loseResultsItem : _winResultsItem;
    if (isWin) return;
    Place(*userItem, *_userItemParent);
    Place(*opponentItem, *_opponentItemParent);
}

void PopupResults::EventListener(const std::string& name) {
    // Only the user's panel is animated; other event names are ignored.
    if (name == "StartTotalAnim") userItem->StartAnim();
}

void PopupResults::Close() {
    CloseToMenu<IPopupResultsService>();
}

PopupResultsService::PopupResultsService(IMatchmakingService& matchmakingService,
                                         ICharacterService& characterService)
    : PopupController("PopupResults"),
      _matchmakingService(matchmakingService),
      _characterService(characterService) {}

void PopupResultsService::Fill(PopupResults& view, const Args& args) {
    LogResult(_matchmakingService);
    view.SetOutcome(args.isWin);
    const PlayerSummary user = SummarizeUser(_matchmakingService, _characterService);
    // Stages are compared by order, so this covers the training match and all stages before it.
    // The fields not named here keep the defaults of PlayerSummary, such as rating "0", and the
    // return skips both rewards and logout.
    if (CurrentTutorialStage() <= TutorialStage::TrainingMatch) {
        view.userItem->Init({.name = "User", .deck = user.deck, .avatarID = user.avatarID});
        view.opponentItem->Init({.name = "Opponent", .deck = _matchmakingService.OpponentDeckList()});
        return;
    }
    view.userItem->Init(user);
    if (const auto& rewards = _matchmakingService.GameFinish().rewards) view.userItem->SetRewards(*rewards);
    // When the result names no other player, the opponent's panel is not initialised.
    if (auto opponent = SummarizeOpponent(_matchmakingService)) {
        Log::Error("bot avatar id = {}", opponent->avatarID);
        // The room's avatar takes precedence; the one from the result stays when the room names
        // nobody else.
        opponent->avatarID = RoomAvatarID(_matchmakingService, opponent->avatarID);
        view.opponentItem->Init(*opponent);
    }
    _matchmakingService.RequestLogout();
}

// --- Co-op

void PopupResultsPVE::OnCreate() {
    Find<Button>("OkButton").SetAction(this, &PopupResultsPVE::Close);
}

// Every wave earns one card. The word carries its own space for the battle's wave bar.
void PopupResultsPVE::SetInfo(int wave) {
    // For wave 7 this gives the trimmed word, one space and 7, and both card texts read "+7".
    _waveText->SetText(fmt::format("{} {}", Trim(LocalizationController::GetString("GAME_WAVE")), wave));
    _cardsText->SetText(fmt::format("+{}", wave));
    _cardsTitleText->SetText(fmt::format("+{}", wave));
}

void PopupResultsPVE::Close() {
    CloseToMenu<IPopupResultsPVEService>();
}

PopupResultsPVEService::PopupResultsPVEService(IMatchmakingService& matchmakingService,
                                               ICharacterService& characterService)
    : PopupController("PopupResultsPVE"),
      _matchmakingService(matchmakingService),
      _characterService(characterService) {}

void PopupResultsPVEService::Fill(PopupResultsPVE& view, const Args& /*args*/) {
    view.SetInfo(_matchmakingService.GameFinish().maxWave);
    view.user->Init(SummarizeUser(_matchmakingService, _characterService));
    // In co-op the partner is whoever SummarizeOpponent finds, that is, the first user in the
    // result with another id. Here the avatar from the result is kept.
    if (const auto partner = SummarizeOpponent(_matchmakingService)) view.partner->Init(*partner);
    _matchmakingService.RequestLogout();
}

// --- The tutorial

void PopupResultsTutorial::OnStart() {
    Owner().Get<UIPopup>()->eventListener.Subscribe(this, &PopupResultsTutorial::EventListener);
}

void PopupResultsTutorial::EventListener(const std::string& name) {
    if (name != "tutorialResult") return;
    // The stage is stored before the load begins, so the menu scene already finds FirstPvP when it
    // starts.
    Preferences::SetInt(Prefs::TUTORIAL, static_cast<int>(TutorialStage::FirstPvP));
    AsyncSceneLoader::Instance()->LoadAsyncScene(kMainSceneName, false, AsyncSceneLoader::HidePanel);
}

}  // namespace pipfort
