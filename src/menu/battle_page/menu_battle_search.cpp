// The battle page's way into matchmaking, which needs the realtime client in its lobby first.
#include "app/common_controller.h"
#include "app/debug_mode.h"
#include "app/main_controller.h"
#include "app/routines/routine_controller.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/tutorial_stage.h"
#include "popups/match/popup_match_searching.h"

namespace pipfort {
namespace {

using MatchState = PopupMatchSearching::MatchState;

// Longer than the realtime client's own wait for its lobby once it is connected.
constexpr double kTrainingLobbyWaitSeconds = 20;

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
        StopIfAny(std::exchange(_trainingLobbyWatchdog, nullptr));
        GameController::MatchmakingAdd(_isPvP, _gameID);
    } else {
        MainController::StartRelayConnect();
        WatchTrainingLobby();
    }
}

void MenuBattle::WatchTrainingLobby() {
    if (CurrentTutorialStage() == TutorialStage::TrainingMatch && !_trainingLobbyWatchdog)
        _trainingLobbyWatchdog = RoutineController::StartRoutine(TrainingLobbyWatchdogRoutine());
}

// Otherwise a later lobby join would queue the player again. The training match needs just that, because the
// loading screen leaves the player no way to start it anew.
void MenuBattle::EndLobbyWait() {
    if (CurrentTutorialStage() != TutorialStage::TrainingMatch) _isMatchSearching = false;
}

// The realtime client tries again and again, and under the loading screen the player would never learn that
// it cannot get through.
Routine MenuBattle::TrainingLobbyWatchdogRoutine() {
    co_await WaitSeconds(kTrainingLobbyWaitSeconds);
    _trainingLobbyWatchdog = nullptr;
    Log::Error("The training match cannot reach the realtime lobby");
    // The way on is a new start, and nothing may start the match behind the popup meanwhile.
    _isMatchSearching = false;
    CommonController::ShowPopup<IPopupDisconnectService>();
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

// A training match that loses the lobby on its way to its room, its join unanswered, is back where it began.
void MenuBattle::OnRelayDisconnect() {
    MainController::StartRelayConnect();
    if (_isMatchSearching) WatchTrainingLobby();
}

void MenuBattle::OnStopMatchSearching() {
    _isMatchSearching = false;
}

}  // namespace pipfort
