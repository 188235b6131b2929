/*
 * Fills the settings popup from the stored preferences and wires its controls. The service reads
 * the four values and hands them to Init; from then on each switch writes its own preference back
 * when it changes.
 */
#include "popups/settings/popup_options.h"

#include "app/common_controller.h"
#include "app/main_controller.h"
#include "app/prefs.h"
#include "app/text/localization_controller.h"
#include "engine/ui/toggle.h"
#include "net/auth/parlo_auth_communicator.h"
#include "platform/social_login.h"
#include "popups/settings/support_mail.h"
#include "services/notifications/rate_app_controller.h"

namespace pipfort {
namespace {

bool IsOn(const std::string& preference) {
    // A preference that was never stored counts as on; any stored value other than 1 counts as
    // off.
    return Preferences::GetInt(preference, 1) == 1;
}

void SendFeedback() {
    WriteToSupport(fmt::format("Feedback for {}. User {}", LocalizationController::GetString("APP_NAME"),
                               ParloAuthCommunicator::UserID()));
}

}  // namespace

void PopupOptions::Init(bool music, bool sound, bool notifications, bool privateInvitations) {
    BindSwitch("MusicSwitch", Prefs::OPTIONS_MUSIC, music);
    BindSwitch("SoundSwitch", Prefs::OPTIONS_SOUND, sound);
    BindSwitch("NotificationSwitch", Prefs::NOTIFY_TOGGLE, notifications);
    BindSwitch("InvitationSwitch", Prefs::OPTIONS_CUSTOM_GAME, privateInvitations);

    // Either kind of login is enough to take the offer away.
    if (MainController::FacebookProfile() || platform::Get<platform::SocialLogin>().IsLoggedIn()) {
        HideSocialLogin();
    } else {
        _fbLogin->SetAction(MainController::FacebookLogin);
    }
    Find<Button>("FeedbackButton").SetAction(SendFeedback);
    Find<Button>("RateUsButton").SetAction([] { RateAppController::ShowRateAppDialog(0); });
    Find<Button>("LanguagesButton").SetAction([] { CommonController::ShowPopup<IPopupLanguagesService>(); });
}

void PopupOptions::OnEnable() {
    // Covers a login that succeeds while the popup is open; OnDisable drops the subscription
    // again.
    _subscriptions.Add<EventMessage::FBLoggedIn>(this, &PopupOptions::HideSocialLogin);
}

void PopupOptions::BindSwitch(const char* name, const std::string& preference, bool isOn) {
    auto& toggle = Find<Toggle>(name);
    // Set silently and before subscribing, so that showing the stored value does not write it
    // back.
    toggle.SetOnSilently(isOn);
    // The preference name is captured by copy, because the handler outlives this call.
    toggle.changed.Subscribe([preference](bool on) { Preferences::SetInt(preference, on ? 1 : 0); });
}

void PopupOptions::HideSocialLogin() {
    _fbLogin->SetActive(false);
    _fbReward->SetActive(false);
}

void PopupOptionsService::Fill(PopupOptions& view, const Args& /*args*/) {
    view.Init(IsOn(Prefs::OPTIONS_MUSIC), IsOn(Prefs::OPTIONS_SOUND), IsOn(Prefs::NOTIFY_TOGGLE),
              IsOn(Prefs::OPTIONS_CUSTOM_GAME));
}

}  // namespace pipfort
