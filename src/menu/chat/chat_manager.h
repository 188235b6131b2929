// The chat page: the latest lines in a fixed pool of rows, the input line, and the player's own mute.
#pragma once

#include <vector>

#include "app/bus/subscriptions.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "menu/chat/chat_message_model.h"
#include "menu/players/player_avatar.h"
#include "menu/players/player_level.h"

namespace pipfort {

// One reusable row of the chat. Its widgets are looked up once, when the component is added, and
// FillItem rewrites them for each new line.
class ChatMessageItem final : public Component {
public:
    using Component::Component;

    Ref<Text> messageText = Find<Text>("MessageText");
    Ref<Text> userText = Find<Text>("UserText");
    Ref<PlayerLevel> userLevel = Find<PlayerLevel>("Level");
    Ref<PlayerAvatar> userAvatar = Find<PlayerAvatar>("Avatar");
    // The whole row is the button, and a Button already on it is used as it is.
    Ref<Button> button = Owner().GetOrAdd<Button>();
    Ref<Text> critText = Find<Text>("CritText");
    // The sender of the last line put here, by which RemoveBannedMessage finds the rows to hide.
    // It stays set while the row is hidden.
    int userId = 0;
};

class ChatManager final : public Component {
public:
    explicit ChatManager(Object& owner);

    // The history, oldest first.
    void InitChat(const std::vector<ChatMessagePtr>& messages);

private:
    // After this no new message reaches the page until InitChat subscribes again.
    void OnDisable() override { _subscriptions.Clear(); }
    void OnNewChatMessage(const ChatMessagePtr& messageModel);
    void OnSendMessageClick();
    void Send(const std::string& text);

    void FillItem(ChatMessageItem& item, const ChatMessagePtr& messageModel);
    void RefreshEmptyNote();

    void ApplySystemMessage(const ChatSystemMessageModel& systemInfo, const ChatMessageModel& messageModel);
    void RemoveBannedMessage(int userId);
    void ApplyMuteState(int time);
    void ApplyNormalState();
    void ShowMuteState(bool inMute);
    void ShowMuteTime();
    Routine TimerRoutine();

    Ref<ScrollView> _scrollView;
    // Found by its initializer, so it is ready when the constructor's body walks its children.
    Ref<Object> _content = Find("Lines");
    // From the top to the bottom.
    std::vector<Ref<ChatMessageItem>> _chatObjMessagesList;
    Ref<InputField> _inputField = Find<InputField>("ChatInput");
    Ref<Button> _sendMessageBt = Find<Button>("SendButton");
    Ref<Text> _muteText = Find<Text>("MuteText");
    Ref<Object> _emptyNote = Find("EmptyNote");
    // Changed only in ShowMuteState, together with the widgets that depend on it.
    bool _inMute = false;
    // Seconds left, taken down by TimerRoutine.
    int _muteTime = 0;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
