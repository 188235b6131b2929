// The battle page's way into matchmaking, which needs the realtime client in its lobby first.
#include "app/common_controller.h"
#include "app/debug_mode.h"
#include "app/main_controller.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/tutorial_stage.h"
#include "popups/match/popup_match_searching.h"

namespace pipfort {
namespace {

using MatchState = PopupMatchSearching::MatchState;

void LockSearchPopup(MatchState state) {
    const auto* search = CommonController::GetPopup<IPopupMatchSearchingService>();
    if (search->Popup()) search->PopupMatchSearching()->State(state, true);
}

}  // namespace

void MenuBattle::StartPvPMatch(int gameID) {
    Log::Error("StartPvPMatch");
    StartSearch(true, gameID);
}

void MenuBattle::StartPvEMatch(int gameID) {
    Log::Error("StartPvEMatch");
    StartSearch(false, gameID);
}

void MenuBattle::StartSearch(bool isPvP, int gameID) {
    _gameID = gameID;
    _isPvP = isPvP;
    _isMatchSearching = true;
    CommonController::ShowPopup<IPopupMatchSearchingService>();
    StartMatch();
}

void MenuBattle::StartMatch() {
    Log::Info("State : {}", relay::ToString(Realtime().State()));
    if (CurrentTutorialStage() == TutorialStage::TrainingMatch)
        LockSearchPopup(MatchState::MENU_BTN_MATCH_FOUND);
    if (Realtime().InLobby() || DebugMode::offlineMode) {
        EndLobbyWait();
        GameController::MatchmakingAdd(_isPvP, _gameID);
    } else {
        MainController::StartRelayConnect();
    }
}

// Otherwise a later lobby join would queue the player again. The training match needs just that, because the
// loading screen leaves the player no way to start it anew.
void MenuBattle::EndLobbyWait() {
    if (CurrentTutorialStage() != TutorialStage::TrainingMatch) _isMatchSearching = false;
}

// After a region switch the matchmaking service goes on to its room by itself.
void MenuBattle::OnRelayJoinedLobby() {
    if (_isMatchSearching && !MainController::IsRegionSwitched()) StartMatch();
}

void MenuBattle::OnRelayJoinedLobbyFailed() {
    EndLobbyWait();
    LockSearchPopup(MatchState::MENU_BTN_CONNECTION_FAILED);
    CommonController::HidePopup<IPopupMatchSearchingService>();
}

void MenuBattle::OnRelayDisconnect() {
    MainController::StartRelayConnect();
}

void MenuBattle::OnStopMatchSearching() {
    _isMatchSearching = false;
}

}  // namespace pipfort
