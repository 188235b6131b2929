/*
 * Shows how the search for a match stands and lets the player cancel it. State is the one place
 * that changes the text, the lock and the remembered state, so these stay in step. Cancelling
 * locks the button, asks for removal from matchmaking and starts a timed close.
 */
#include "popups/match/popup_match_searching.h"

#include <array>

#include "app/common_controller.h"
#include "app/routines/routine_controller.h"
#include "battle/game_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace pipfort {
namespace {

constexpr double kCancelWaitSeconds = 10;

// By MatchState.
constexpr std::array kStateKeys{
    "MENU_BTN_MATCH_SEARCHING",    "MENU_BTN_MATCH_FOUND",        "MENU_BTN_MATCH_CANCEL",
    "MENU_BTN_MATCH_NOT_FOUND",    "MENU_BTN_MATCH_REJOIN",       "MENU_BTN_MATCH_WAIT_FOR_RESPONSE",
    "MENU_BTN_MATCH_USER_OFFLINE", "MENU_BTN_MATCH_USER_REFUSED", "MENU_BTN_CONNECTION_FAILED",
};

}  // namespace

PopupMatchSearching::PopupMatchSearching(Object& owner)
    : Component(owner),
      _stateText(Find<Text>("StateText")),
      _state(Find("Lock")),
      _button(Find<Button>("CancelButton")) {
    _button->SetAction(this, &PopupMatchSearching::CancelButton);
}

void PopupMatchSearching::State(MatchState state, bool buttonLock) {
    _state->SetActive(buttonLock);
    _button->SetInteractable(!buttonLock);
    _curMatchState = state;
    // A new MatchState needs its key at the same index of kStateKeys, as at() throws when the
    // index is past the end.
    const std::string key = kStateKeys.at(static_cast<std::size_t>(state));
    _stateText->SetTerm(key);
    Owner().Set("matchState", key);
}

void PopupMatchSearching::CancelButton() {
    // Keeps the current text and only locks the button, so a second click cannot start another
    // close routine.
    State(_curMatchState, true);
    GameController::MatchmakingRemove();
    _cancelRoutine = RoutineController::StartRoutine(OnCancelButtonRoutine());
}

// The popup closes even if the server never confirms.
Routine PopupMatchSearching::OnCancelButtonRoutine() {
    co_await WaitSeconds(kCancelWaitSeconds);
    State(MatchState::MENU_BTN_MATCH_CANCEL, true);
    CommonController::HidePopup<IPopupMatchSearchingService>();
}

void PopupMatchSearching::OnDestroy() {
    // RoutineController runs the routine, so it is stopped here before it can wake and use a
    // destroyed view.
    StopIfAny(_cancelRoutine);
}

}  // namespace pipfort
