/*
 * Shows a chat line with its sender's details and wires the buttons that act on that sender. The
 * controller keeps the message when it fills the view, because the buttons read it at the click.
 * The co-op button has two states: with keys it invites, without them it offers to buy some while
 * a routine counts down to the next refresh. Closing the popup, ad events and outside calls can
 * all come at different times, so the handlers look the view up again and do nothing when it is
 * gone.
 */
#include "popups/profile/popup_chat_message.h"

#include "api/profile/i_character_service.h"
#include "app/main_controller.h"
#include "app/routines/routine_controller.h"
#include "app/stored_assets.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "menu/chat/i_chat_service.h"
#include "net/auth/parlo_auth_communicator.h"
#include "popups/i_popup_service.h"
#include "popups/settings/support_mail.h"
#include "services/ads/ad_controller.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

constexpr const char* kMuteReason = "Breaking the rules of the chat";

}  // namespace

PopupChatMessage::PopupChatMessage(Object& owner) : Component(owner) {
    pveAdButton->SetAction(PvEButton);
}

void PopupChatMessage::Init(const ChatMessageModel& messageModel) {
    // Throws when the line has no sender; PopupController then destroys the half-made popup.
    const ChatMessageInfo& sender = messageModel.messageInfo.value();
    _userText->SetText(sender.name);
    _messageText->SetText(messageModel.chatMessage.line);
    _critText->SetText(fmt::format("{}%", sender.criticalDamage));
    _levelText->SetText(std::to_string(sender.level));
    _userRatingIcon->SetSprite(LevelIconsStorageSO::ForLevel(sender.level));
    _userAvatar->Show(sender.avatarID, sender.avatarURL);
}

void PopupChatMessage::PvEButton() {
    AdController::ShowRewardedAd(MainController::GetPvEAdKeys);
}

PopupChatMessageService::PopupChatMessageService(IMatchmakingService& matchmakingService,
                                                 IPopupService& popupService,
                                                 ICharacterService& characterService)
    : PopupController("ChatPopup"),
      _matchmakingService(matchmakingService),
      _popupService(popupService),
      _characterService(characterService) {
    // The subscription lasts until Dispose, not just while a popup is open, so the handler must
    // cope with having no view.
    _subscriptions.Add<EventMessage::RewardAdAvailabilityChange>(
        this, &PopupChatMessageService::OnRewardAdAvailabilityChange);
}

void PopupChatMessageService::HidePopup() {
    PopupController::HidePopup();
    // The countdown belongs to the popup just hidden; left running, it would go on until its next
    // look at the view.
    StopIfAny(_pveKeysTimerRoutine);
}

void PopupChatMessageService::Fill(PopupChatMessage& view, const Args& args) {
    // Must come before SetupButtons, which reads the sender through this field.
    _messageModel = args.message;
    view.Init(*_messageModel);
    SetupButtons(view);
}

void PopupChatMessageService::SetupButtons(PopupChatMessage& view) {
    // Finds the view even though the popup is not shown yet, since MakePopup has already stored
    // it.
    UpdatePveButton();
    SetInviteButtonAction(*view.pvpButton, true);
    view.userProfileButton->SetAction(this, &PopupChatMessageService::OpenProfile);
    // Both this and the ban button are wired, but just one is switched on: ban for a chat
    // moderator, report for other players. Neither is switched off here, so the template has to
    // start with both inactive.
    view.reportButton->SetAction(this, &PopupChatMessageService::Report);
    view.banButton->SetAction(this, &PopupChatMessageService::Mute);
    (MainController::IsChatModerator() ? view.banButton : view.reportButton)->SetActive(true);
}

void PopupChatMessageService::SetInviteButtonAction(Button& button, bool isPvP) {
    // The sender's id is copied when the button is wired, so the click needs no message. The
    // search popup is requested before the invitation goes out.
    button.SetAction(WhileAlive([this, userId = Sender().id, isPvP] {
        HidePopup();
        _popupService.ShowPopup<IPopupMatchSearchingService>();
        _matchmakingService.PrivateInvite(userId, isPvP);
    }));
}

void PopupChatMessageService::OpenProfile() {
    // Comparing ids lets a player who taps their own line open their own profile rather than a
    // stranger's.
    const bool isSelf = Sender().id == ParloAuthCommunicator::UserID();
    _popupService.ShowPopup<IPopupUserInfoService>({isSelf, Sender().id, Sender().name});
}

// The server takes no reports, so one goes by mail, with what support needs to find the line.
void PopupChatMessageService::Report() {
    WriteToSupport(fmt::format("Chat report: user {} at {}", Sender().id, _messageModel->chatMessage.ts));
}

void PopupChatMessageService::Mute() {
    MainController::MuteUser(Sender().id, kMaxMuteHours, kMuteReason);
    // Blocks a second mute from the same popup. The next popup is made anew from the template.
    if (const auto view = LiveView()) view->banButton->SetInteractable(false);
}

void PopupChatMessageService::UpdatePveButton() {
    const auto view = LiveView();
    const auto attributes = _characterService.AllAttrs();
    // Callable at any time through the interface, so both a closed popup and absent attributes end
    // it here.
    if (!view || !attributes) return;

    const int keys = attributes->pveKeys;
    // VIP mode changes only the limit shown: 2 keys against a limit of 5 read "2/5".
    const int max =
        attributes->pveVipMode != 0 ? _characterService.PvEKeysMaxVIP() : _characterService.PvEKeysMax();
    view->pveKeysText->SetText(fmt::format("{}/{}", keys, max));
    view->btnPVELocker->SetActive(keys <= 0);
    if (keys > 0) {
        // Puts the invitation back in place of the purchase action, and no countdown is needed
        // while keys remain.
        SetInviteButtonAction(*view->pveButton, false);
        return StopIfAny(_pveKeysTimerRoutine);
    }

    view->buyKeysPriceText->SetText(std::to_string(_characterService.PvEKeysRefreshPrice()));
    view->pveButton->SetAction(WhileAlive([this] {
        _popupService.ShowPopup<IPopupConfirmActionService>({IPopupConfirmActionService::Action::BuyPvEKeys});
    }));
    _pveKeysTimerRoutine =
        RoutineController::StartRoutine(PvEKeysTimerRoutine(view), "PvEKeysTimerRoutinePopup");
    // Sets the ad button at once instead of leaving it as it was until the next availability
    // event.
    OnRewardAdAvailabilityChange();
}

Routine PopupChatMessageService::PvEKeysTimerRoutine(Ref<PopupChatMessage> view) {
    // Milliseconds until the refresh. A due time already past gives zero or less, so the loop is
    // skipped and the final steps run without a wait.
    const std::int64_t dueIn =
        _characterService.UserInfo().pveKeysDateTime - Time::Source().UtcMilliseconds();
    // With 2500 ms left it starts at 2.5 and waits three times: the text shows 1 second, then 0,
    // and at -0.5 the loop ends, still showing 0.
    for (double seconds = static_cast<double>(dueIn) / 1000; seconds > 0;) {
        co_await WaitSeconds(1);
        // The popup can go without HidePopup: by its own close button, or with the scene.
        if (!view) co_return;
        seconds -= 1;
        view->timerText->SetText(FormatHoursMinutesSeconds(TruncateToInt(seconds)));
    }
    view->timerText->SetText(FormatHoursMinutesSeconds(0));
    SetInviteButtonAction(*view->pveButton, false);
}

void PopupChatMessageService::OnRewardAdAvailabilityChange() {
    const auto view = LiveView();
    const auto attributes = _characterService.AllAttrs();
    if (!view || !attributes) return;
    // Both are needed: with no ad keys left, the button stays hidden even when an ad is ready.
    view->pveAdButton->SetActive(attributes->pveKeysAds > 0 && AdController::IsRewardAdAvailable());
}

}  // namespace pipfort
