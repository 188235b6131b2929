/*
 * Shows the chat in a fixed pool of rows, listed in the order they have on screen. InitChat fills
 * them from the newest end of the history and subscribes to new messages. OnNewChatMessage then
 * moves the top row to the bottom and refills it, while system lines go to ApplySystemMessage and
 * take no row. The button and the keyboard both send through Send. A mute swaps the input line for
 * a countdown, and its end swaps them back.
 */
#include "menu/chat/chat_manager.h"

#include <algorithm>

#include "app/common_controller.h"
#include "app/main_controller.h"
#include "app/routines/routine_controller.h"
#include "app/text/localization_controller.h"
#include "app/ui/scroll_rect_ext.h"
#include "engine/base/numbers.h"
#include "engine/runtime/time.h"
#include "menu/chat/i_chat_service.h"
#include "menu/main/main_scene_manager.h"
#include "net/auth/parlo_auth_communicator.h"

namespace pipfort {
namespace {

constexpr int kLowestCriticalDamage = 100;
// A reader who is no further than this from the newest line is taken along to the next one.
constexpr float kFollowDistance = 200;

// Must pass before FillItem, which reads the sender without a test.
bool CheckSender(const ChatMessageModel& model) {
    if (!model.messageInfo) Log::Error("MessageInfo is null or empty");
    return model.messageInfo.has_value();
}

bool IsOwnId(int userId) {
    return userId == ParloAuthCommunicator::UserID();
}

}  // namespace

ChatManager::ChatManager(Object& owner) : Component(owner) {
    auto& scrollView = Find<ScrollRectExt>("ChatScroll");
    scrollView.parentScrollRect = MainSceneManager::Instance()->pager;
    _scrollView = scrollView;
    // The layout's rows set the pool's size. There must be at least one, as OnNewChatMessage
    // rotates the list and refills its last row.
    for (const Ref<Object>& row : _content->Children()) {
        _chatObjMessagesList.emplace_back(row->Add<ChatMessageItem>());
    }
    _inputField->SetCharacterLimit(kMaxChatTextLength);
}

void ChatManager::InitChat(const std::vector<ChatMessagePtr>& messages) {
    // InitChat may run again, and a subscription left from before would handle each message twice.
    _subscriptions.Clear();
    _subscriptions.Add<EventMessage::OnNewChatMessage>(this, &ChatManager::OnNewChatMessage);
    _sendMessageBt->SetAction(this, &ChatManager::OnSendMessageClick);
    _sendMessageBt->SetInteractable(true);
    _inputField->submitted.Unsubscribe(this);
    _inputField->submitted.Subscribe(this, &ChatManager::Send);

    // Both walks start at the end, so the newest message gets the lowest row. With 3 rows and 2
    // messages the top row stays hidden.
    auto message = messages.rbegin();
    for (auto row = _chatObjMessagesList.rbegin(); row != _chatObjMessagesList.rend(); ++row) {
        (*row)->SetActive(false);
        if (message == messages.rend()) continue;
        if (CheckSender(**message)) FillItem(**row, *message);
        // A message without a sender still uses up its row, which stays hidden.
        ++message;
    }
    RefreshEmptyNote();
    _scrollView->SetVerticalNormalizedPosition(0);

    if (const int muteTime = MainController::ChatMuteTime(); muteTime > 0) ApplyMuteState(muteTime);
}

void ChatManager::OnNewChatMessage(const ChatMessagePtr& messageModel) {
    if (messageModel->chatMessage.isSystem) {
        const auto notice = ChatSystemMessageModel::Parse(messageModel->chatMessage.line);
        if (!notice) return Log::Error("A system line of the chat cannot be read");
        return ApplySystemMessage(*notice, *messageModel);
    }
    if (!CheckSender(*messageModel)) return;

    // Measured before the new line changes the content. Content of 2000 in a window of 800 at
    // position 1050 leaves 150 below, near enough to follow.
    const float lengthBelow =
        _scrollView->ContentSize().y - _scrollView->Owner().Size().y - _scrollView->ContentPosition().y;
    const bool follows = lengthBelow <= kFollowDistance || IsOwnId(messageModel->messageInfo->id);

    // Rows A, B, C become B, C, A, and A takes the new line. The sibling index must change with
    // it, or list and screen would disagree.
    std::ranges::rotate(_chatObjMessagesList, _chatObjMessagesList.begin() + 1);
    ChatMessageItem& item = *_chatObjMessagesList.back();
    item.Owner().SetSiblingIndex(_content->ChildCount() - 1);
    FillItem(item, messageModel);
    RefreshEmptyNote();
    if (follows && !_scrollView->IsDragging()) _scrollView->SetVerticalNormalizedPosition(0);
}

void ChatManager::FillItem(ChatMessageItem& item, const ChatMessagePtr& messageModel) {
    ChatMessageInfo& sender = *messageModel->messageInfo;
    // This changes the shared model, so the popup opened from the row gets the raised value too.
    sender.criticalDamage = std::max(sender.criticalDamage, kLowestCriticalDamage);

    item.userAvatar->Show(sender.avatarID, sender.avatarURL);
    item.SetActive(true);
    item.messageText->SetText(messageModel->chatMessage.line);
    item.userId = sender.id;
    item.userText->SetText(sender.name);
    item.critText->SetText(fmt::format("{}%", sender.criticalDamage));
    item.userLevel->Show(sender.level);
    item.Owner().Set("own", IsOwnId(sender.id));
    if (IsOwnId(sender.id)) {
        // The row may have held another player's line, whose action must go.
        item.button->SetAction(nullptr);
    } else {
        item.button->SetAction(
            [messageModel] { CommonController::ShowPopup<IPopupChatMessageService>({messageModel}); });
    }
}

void ChatManager::RefreshEmptyNote() {
    _emptyNote->SetActive(
        std::ranges::none_of(_chatObjMessagesList, [](const auto& item) { return item->IsActiveSelf(); }));
}

// The button opens the keyboard, and confirms what has been typed on it.
void ChatManager::OnSendMessageClick() {
    Send(_inputField->GetText());
    _inputField->Activate();
}

void ChatManager::Send(const std::string& text) {
    // Trimming serves only this test; the text is sent as typed.
    if (Trim(text).empty()) return;
    MainController::SendChatMessage(text);
    _inputField->SetText("");
}

void ChatManager::ApplySystemMessage(const ChatSystemMessageModel& systemInfo,
                                     const ChatMessageModel& messageModel) {
    if (systemInfo.type != "chat.mute") return;
    const double now = static_cast<double>(Time::Source().UtcMilliseconds()) / 1000;
    // The mute runs from the line's time stamp, not from its arrival: 600 seconds sent 45 seconds
    // ago leave 555.
    const double left = systemInfo.time - (now - messageModel.chatMessage.ts);

    if (left > 0) {
        if (IsOwnId(systemInfo.userID)) ApplyMuteState(TruncateToInt(left));
        RemoveBannedMessage(systemInfo.userID);
    } else if (IsOwnId(systemInfo.userID)) {
        ApplyNormalState();
    }
}

void ChatManager::RemoveBannedMessage(int userId) {
    for (const Ref<ChatMessageItem>& item : _chatObjMessagesList) {
        // Hidden rows keep their place in the pool and show again when a new message reuses them.
        if (item->userId == userId) item->SetActive(false);
    }
    RefreshEmptyNote();
}

void ChatManager::ApplyMuteState(int time) {
    // A second countdown would take _muteTime down twice a second.
    if (_inMute) return;
    _muteTime = time;
    ShowMuteState(true);
    ShowMuteTime();
    RoutineController::StartRoutine(TimerRoutine(), "chat_mute_timer");
}

void ChatManager::ApplyNormalState() {
    ShowMuteState(false);
}

void ChatManager::ShowMuteState(bool inMute) {
    _inMute = inMute;
    _sendMessageBt->SetActive(!inMute);
    _inputField->SetActive(!inMute);
    _muteText->SetActive(inMute);
}

void ChatManager::ShowMuteTime() {
    // Seconds are dropped: 3725 seconds are 62 minutes, shown as 1 and 2.
    const int minutes = _muteTime / 60;
    _muteText->SetText(LocalizationController::Format("CHAT_MUTE_MESSAGE", minutes / 60, minutes % 60));
}

Routine ChatManager::TimerRoutine() {
    while (_muteTime > 0) {
        co_await WaitSeconds(1);
        --_muteTime;
        ShowMuteTime();
    }
    co_await NextFrame();
    ApplyNormalState();
}

}  // namespace pipfort
