/*
 * Lets the player choose between the account a login has found and the one in use. Init keeps the
 * login's provider, which only the load button needs, and the controller runs it before the popup
 * is shown.
 */
#include "popups/profile/popup_choose_account.h"

#include "app/common_controller.h"
#include "app/text/localization_controller.h"
#include "engine/ui/button.h"
#include "net/auth/parlo_auth_communicator.h"

namespace pipfort {

PopupChooseAccount::PopupChooseAccount(Object& owner) : Component(owner) {
    Find<Button>("LoadButton").SetAction(this, &PopupChooseAccount::OnLoadClick);
    Find<Button>("KeepButton").SetAction(this, &PopupChooseAccount::OnCancelClick);
}

void PopupChooseAccount::Init(const std::string& userName, const std::string& level,
                              std::shared_ptr<BindProvider> provider) {
    Log::Error("{} {}", userName, level);
    _provider = std::move(provider);
    _bodyText->SetText(LocalizationController::Format("CHOOSE_ACCOUNT_NOTE", userName, level));
}

void PopupChooseAccount::OnLoadClick() {
    // The chosen provider has to be current before the rebinding and the restart that follow.
    ParloAuthCommunicator::ClearAuthDataAndSetCurrentProvider(_provider);
    ParloAuthCommunicator::RebindAllProvidersAfterAuthorization();
    // Taken for a lost connection: the game starts over and logs in with that provider.
    EventController::Invoke<EventMessage::Disconnect>(false);
}

void PopupChooseAccount::OnCancelClick() {
    ParloAuthCommunicator::BindAllProviders(true);
    // Goes through the controller, which drops its hold on the popup, so a later request can make
    // a new one.
    CommonController::HidePopup<IPopupChooseAccountService>();
}

}  // namespace pipfort
