// What can be done with the sender of a chat line: invite them, see their profile, report or mute them.
#pragma once

#include "app/routines/routine_task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menu/chat/chat_message_model.h"
#include "menu/players/player_avatar.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IMatchmakingService;
class IPopupService;

class PopupChatMessage final : public Component {
public:
    // Wires only the ad button, whose action needs no message; the controller wires the others
    // once it has one.
    explicit PopupChatMessage(Object& owner);

    // The line must have a sender.
    void Init(const ChatMessageModel& messageModel);
    // Static because it uses nothing of the view, so it can serve as a button action without an
    // object.
    static void PvEButton();

    Ref<Text> pveKeysText = Find<Text>("PvEKeysText");
    Ref<Text> buyKeysPriceText = Find<Text>("BuyKeysPriceText");
    // Written by the countdown, so it changes only while the player is out of keys.
    Ref<Text> timerText = Find<Text>("KeysTimerText");
    // Active while the player has no keys.
    Ref<Object> btnPVELocker = Find("PvELocker");
    Ref<Button> pvpButton = Find<Button>("InvitePvPButton");
    // Its action changes with the keys: a co-op invitation when there are some, otherwise the
    // request to buy more.
    Ref<Button> pveButton = Find<Button>("InvitePvEButton");
    Ref<Button> userProfileButton = Find<Button>("ProfileButton");
    Ref<Button> reportButton = Find<Button>("ReportButton");
    Ref<Button> banButton = Find<Button>("BanButton");
    Ref<Button> pveAdButton = Find<Button>("PvEAdButton");

private:
    Ref<Text> _userText = Find<Text>("UserText");
    Ref<Text> _messageText = Find<Text>("MessageText");
    Ref<Text> _critText = Find<Text>("CritText");
    Ref<Text> _levelText = Find<Text>("LevelText");
    Ref<Image> _userRatingIcon = Find<Image>("LevelMedal");
    Ref<PlayerAvatar> _userAvatar = Find<PlayerAvatar>("Avatar");
};

// It outlives every chat service, so it reaches the current one through MainController.
class PopupChatMessageService final : public PopupController<IPopupChatMessageService, PopupChatMessage> {
public:
    using Dependencies = Inject<IMatchmakingService, IPopupService, ICharacterService>;

    PopupChatMessageService(IMatchmakingService& matchmakingService, IPopupService& popupService,
                            ICharacterService& characterService);

    // Can be called while no popup is open, and then does nothing.
    void UpdatePveButton() override;
    // Adds the stop of the countdown to the base version, which also lets go of the popup.
    void HidePopup() override;

private:
    void Fill(PopupChatMessage& view, const Args& args) override;
    void SetupButtons(PopupChatMessage& view);
    // False for `isPvP` makes it a co-op invitation.
    void SetInviteButtonAction(Button& button, bool isPvP);
    void OpenProfile();
    void Report();
    void Mute();
    void OnRewardAdAvailabilityChange();
    // Takes a Ref rather than a plain reference, so that after each wait it can test whether the
    // view still exists.
    Routine PvEKeysTimerRoutine(Ref<PopupChatMessage> view);
    // Valid only once Fill has stored a message, and that message must have a sender.
    const ChatMessageInfo& Sender() const { return _messageModel->messageInfo.value(); }

    IMatchmakingService& _matchmakingService;
    IPopupService& _popupService;
    ICharacterService& _characterService;
    RoutineTaskPtr _pveKeysTimerRoutine;
    // Set by each Fill and not cleared on hiding, so it holds the last message shown until the
    // next one replaces it.
    ChatMessagePtr _messageModel;
};

}  // namespace pipfort
