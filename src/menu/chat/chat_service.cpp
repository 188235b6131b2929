/*
 * Keeps the player in one chat channel while the main scene is loaded. A scene load either
 * subscribes to incoming lines and joins, starting the communicator first when it is not ready, or
 * unsubscribes and leaves. A successful join stores the moderator flag and the mute time and asks
 * for the recent lines, which replace the local list and go to the menu's chat manager. After
 * that, a line from the server is added to the list and announced on the event bus. Outgoing lines
 * and mutes are checked for length here; the server's answer to them is just logged.
 */
#include "menu/chat/chat_service.h"

#include <algorithm>

#include "api/modules/parlo_api_module_chat.h"
#include "api/parlo_api.h"
#include "api/profile/rating_level.h"
#include "api/tables/parlo_tables.h"
#include "app/scenes.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "menu/chat/chat_manager.h"
#include "menu/main/main_scene_manager.h"
#include "net/service/parlo_service_communicator.h"
#include "net/session/parlo_communicator.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

constexpr int kChannelID = 1;
constexpr std::size_t kMaxMessages = 40;

// True when the answer is "ok". Nothing but the log hears of a refusal.
bool LogAnswer(const std::string& errorCode, std::string_view success,
               std::initializer_list<std::string_view> knownCodes = {}) {
    if (errorCode == kErrorCodeOk) {
        Log::Error("{}", success);
        return true;
    }
    // "serviceOffline" counts as known for any request; the caller adds the codes that its own
    // request expects. Codes outside both get the prefix.
    const bool isKnown = errorCode == "serviceOffline" || std::ranges::count(knownCodes, errorCode) > 0;
    Log::Error("{}{}", isKnown ? "" : "OnChatJoined: ", errorCode);
    return false;
}

// The limit counts UTF-16 units, so an emoji outside the basic plane takes two of the 200: 100 of
// them pass, 101 do not.
bool CheckLength(const std::string& text) {
    if (Utf16Length(text) <= kMaxChatTextLength) return true;
    Log::Error("SendChatMessage: Слишком много символов");
    return false;
}

}  // namespace

ChatService::ChatService(IServerService& serverService) : _serverService(serverService) {
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &ChatService::OnSceneLoaded);
}

void ChatService::SendChatMessage(const std::string& messageText) {
    if (!CheckLength(messageText)) return;
    // The line is not put into _messages here; it comes back through OnChatMsg. The callback
    // captures nothing, so it may run after the service is gone.
    _serverService.Api()->Chat().Say(messageText, [](const std::string& errorCode, int) {
        LogAnswer(errorCode, "Сообщение отправлено", {"notInChannel", "userMuted"});
    });
}

void ChatService::MuteUser(int userId, int time, const std::string& reasonText) {
    if (!CheckLength(reasonText)) return;
    // A time above the limit is cut rather than refused: 100 hours become 72, while 5 stay 5.
    _serverService.Api()->Chat().Mute(
        userId, std::min(time, kMaxMuteHours), reasonText, [](const std::string& errorCode) {
            LogAnswer(errorCode, "Сообщение отправлено", {"notModerator", "stringTooLong"});
        });
}

void ChatService::OnSceneLoaded(int scene) {
    if (scene == kMainSceneIndex) {
        OnStartScene();
    } else {
        // Runs for any scene but the main one, also when no channel was joined, so the leave has
        // to cope with a channel that is missing or down.
        OnMainSceneLeave();
    }
}

void ChatService::OnStartScene() {
    // The handler is still there when the menu was left with the channel down.
    auto& chatMsg = _serverService.Api()->Chat().ChatMsg;
    chatMsg.Unsubscribe(this);
    chatMsg.Subscribe(this, &ChatService::OnChatMsg);
    // The handler is in place before the join is requested, so a line that comes right after
    // joining finds it.
    Connect();
}

void ChatService::OnMainSceneLeave() {
    const auto channel = Channel();
    if (!channel || !channel->Ready()) return;
    const auto api = _serverService.Api();
    if (!api) return;
    api->Chat().ChatMsg.Unsubscribe(this);
    api->Chat().Leave();
}

Ref<ParloServiceCommunicator> ChatService::Channel() const {
    const auto server = _serverService.Server();
    return server ? server->ServiceCommunicator() : nullptr;
}

void ChatService::Connect() {
    const auto channel = Channel();
    if (!channel) return;
    if (channel->Ready()) {
        Join();
    } else {
        // The join has to wait for the communicator to start; on a ready one it goes out at once.
        channel->StartCommunicator(this, [this] { Join(); });
    }
}

void ChatService::Join() {
    const auto onJoined = [this](const std::string& errorCode, int muteTimeLeft, int, bool isModerator) {
        OnChatJoined(errorCode, muteTimeLeft, isModerator);
    };
    _serverService.Api()->Chat().Join(kChannelID, WhileAlive(onJoined));
}

void ChatService::OnChatJoined(const std::string& errorCode, int muteTimeLeft, bool isModerator) {
    // After a refused join no history is requested, and the moderator flag and the mute time keep
    // their earlier values.
    if (!LogAnswer(errorCode, "Вошли в чат")) return;
    _serverService.Api()->Chat().Last(
        WhileAlive([this](const std::string& code, const std::vector<ChatMessage>& messages) {
            OnLastMessagesReceived(code, messages);
        }));
    _muteTimeLeft = muteTimeLeft;
    _isModerator = isModerator;
}

void ChatService::OnLastMessagesReceived(const std::string& errorCode,
                                         const std::vector<ChatMessage>& messages) {
    if (!LogAnswer(errorCode, "Последние сообщения получены")) return;
    // The history replaces the list instead of extending it, so joining again does not list the
    // same lines twice.
    _messages.clear();
    for (const ChatMessage& message : messages) _messages.push_back(CreateModel(message));
    // The menu may be gone by the time the answer arrives; the list is then kept without being
    // shown.
    if (const auto menu = MainSceneManager::Instance()) menu->menuChatManager->InitChat(_messages);
}

void ChatService::OnChatMsg(const std::string& /*errorCode*/, bool isSystem, int channelID,
                            const std::string& info, const std::string& line, int ts) {
    // With 40 lines held, the front one goes before the new one is added, so the count stays at
    // 40.
    if (_messages.size() >= kMaxMessages) _messages.erase(_messages.begin());
    ChatMessage message;
    message.info = info;
    message.line = line;
    message.ts = ts;
    message.isSystem = isSystem;
    // A copy of the shared pointer, so the model outlives its removal from the list for as long as
    // a listener holds it.
    const ChatMessagePtr model = _messages.emplace_back(CreateModel(std::move(message)));

    Log::Error("OnChatMsg: channelID = {}, info = {}, line = {}", channelID, info, line);
    EventController::Invoke<EventMessage::OnNewChatMessage>(model);
}

// Info that can be read gives a sender; info that cannot is logged and cleared, so the page never
// gets text it cannot parse. Empty info passes without a log entry and leaves the model without a
// sender.
ChatMessagePtr ChatService::CreateModel(ChatMessage chatMessage) const {
    std::optional<ChatMessageInfo> sender = ChatMessageInfo::Parse(chatMessage.info);
    if (sender) {
        // The level is looked up from the rating in the tables; a rating that matches no level
        // gives 0.
        sender->level =
            RatingLevelOf(sender->rating, _serverService.Tables()->RatingLevels.Items()).value_or(0);
    } else if (!chatMessage.info.empty()) {
        Log::Error("The sender of a chat line cannot be read");
        chatMessage.info.clear();
    }
    return std::make_shared<ChatMessageModel>(ChatMessageModel{std::move(sender), std::move(chatMessage)});
}

}  // namespace pipfort
