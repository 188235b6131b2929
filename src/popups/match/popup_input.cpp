/*
 * Serves two questions with one popup: Fill picks the title and the confirm action by what is
 * asked. A line submitted in the field clicks the same button, so both ways of confirming run the
 * same handler. The handlers read the field from the live view and do nothing when that is gone.
 */
#include "popups/match/popup_input.h"

#include <charconv>

#include "api/profile/i_character_service.h"
#include "menu/main/tutorial_stage.h"
#include "popups/i_popup_service.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

// The keyboard comes up once the popup stands still.
constexpr double kFocusDelaySeconds = 0.4;

}  // namespace

void PopupInput::OnStart() {
    inputField->submitted.Subscribe(this, [this](const std::string&) { button->Click(); });
    StartRoutine(FocusRoutine());
}

Routine PopupInput::FocusRoutine() {
    co_await WaitSeconds(kFocusDelaySeconds);
    inputField->Activate();
}

PopupInputService::PopupInputService(IMatchmakingService& matchmakingService, IPopupService& popupService,
                                     ICharacterService& characterService)
    : PopupController("PopupInput"),
      _matchmakingService(matchmakingService),
      _popupService(popupService),
      _characterService(characterService) {}

void PopupInputService::Fill(PopupInput& view, const Args& args) {
    const std::string& placeholder = args.placeholder;
    view.inputField->SetPlaceholder(placeholder);
    if (args.asks == Asks::Name) {
        view.closeBt->SetActive(CurrentTutorialStage() != TutorialStage::TrainingMatch);
        view.titleText->SetTerm("NAME_SELECTION");
        // The lambda keeps its own copy of the placeholder, since the click comes after Fill has
        // returned and its arguments may be gone.
        view.button->SetAction(WhileAlive([this, placeholder] { ConfirmName(placeholder); }));
    } else {
        view.Owner().Set("asksForId", true);
        view.titleText->SetTerm("ID_INPUT");
        view.button->SetAction(WhileAlive([this, isPvp = args.isPvp] { ConfirmID(isPvp); }));
    }
}

void PopupInputService::ConfirmName(const std::string& placeholder) {
    if (!LiveView()) return;
    // The text is copied before HidePopup, so the name does not depend on the view after closing.
    const std::string typed = LiveView()->inputField->GetText();
    HidePopup();
    _characterService.SetUserName(typed.empty() ? placeholder : typed);
}

void PopupInputService::ConfirmID(bool isPvp) {
    if (!LiveView()) return;
    const std::string typed = LiveView()->inputField->GetText();
    const char* const end = typed.data() + typed.size();
    int userID = 0;
    const auto [stop, error] = std::from_chars(typed.data(), end, userID);
    // The whole text has to be one int: "123" passes, "12a" stops at the letter, and an empty or
    // too large number sets the error. On failure the popup stays open for another try.
    if (error != std::errc() || stop != end) return;

    HidePopup();
    _popupService.HidePopup<IPopupChooseBattleService>();
    _popupService.ShowPopup<IPopupMatchSearchingService>();
    _matchmakingService.PrivateInvite(userID, isPvp);
}

}  // namespace pipfort
