/*
 * Opens the search popup in its first state and delays its closing. Leaving the relay room and a
 * direct HidePopup call take the same path, which starts a routine that closes through the base
 * class.
 */
#include "popups/match/popup_match_searching_service.h"

#include "app/routines/routine_controller.h"

namespace pipfort {
namespace {

constexpr double kLingerSeconds = 1;

}  // namespace

PopupMatchSearchingService::PopupMatchSearchingService() : PopupController("PopupMatchSearching") {
    _subscriptions.Add<EventMessage::OnRelayLeftRoom>(this, &PopupMatchSearchingService::HidePopup);
}

void PopupMatchSearchingService::Show(const Args& args) {
    // The close of a popup that went with its scene must not hit the new one.
    if (!Popup()) StopIfAny(_closing);
    PopupController::Show(args);
}

void PopupMatchSearchingService::Fill(pipfort::PopupMatchSearching& view, const Args& /*args*/) {
    // Also unlocks the button, which an earlier cancel may have left locked.
    view.State(pipfort::PopupMatchSearching::MatchState::MENU_BTN_MATCH_SEARCHING, false);
}

void PopupMatchSearchingService::HidePopup() {
    if (!Popup() || !Popup()->Owner().IsActive()) return;
    _closing = RoutineController::StartRoutine(CancelRoutine(), "CancelRoutine");
}

Routine PopupMatchSearchingService::CancelRoutine() {
    co_await WaitRealSeconds(kLingerSeconds);
    // The qualified call reaches the base class; the override would start another wait.
    PopupController::HidePopup();
}

}  // namespace pipfort
