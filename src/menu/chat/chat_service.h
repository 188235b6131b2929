// Joins the chat when the menu loads, hands its history to the page and announces each new line on the bus.
#pragma once

#include <vector>

#include "app/bus/subscriptions.h"
#include "menu/chat/chat_message_model.h"
#include "menu/chat/i_chat_service.h"
#include "services/startup/server_module.h"

namespace pipfort {

class IServerService;
class ParloServiceCommunicator;

class ChatService final : public IChatService, public ServerModule {
public:
    using Dependencies = Inject<IServerService>;

    explicit ChatService(IServerService& serverService);

    // Chat lines arrive through the ChatMsg event of the chat API, so the messages passed to
    // modules are ignored.
    void ProcessParloMessage(const Record& /*data*/, bool /*original*/) override {}
    void SendChatMessage(const std::string& messageText) override;
    void MuteUser(int userId, int time, const std::string& reasonText) override;
    bool IsModerator() const override { return _isModerator; }
    int MuteTimeLeft() const override { return _muteTimeLeft; }
    // Ends the scene-load subscription made in the constructor. The chat handler is separate:
    // OnMainSceneLeave removes that one.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnSceneLoaded(int scene);
    void OnStartScene();
    void OnMainSceneLeave();
    Ref<ParloServiceCommunicator> Channel() const;
    void Connect();
    void Join();
    void OnChatJoined(const std::string& errorCode, int muteTimeLeft, bool isModerator);
    void OnLastMessagesReceived(const std::string& errorCode, const std::vector<ChatMessage>& messages);
    void OnChatMsg(const std::string& errorCode, bool isSystem, int channelID, const std::string& info,
                   const std::string& line, int ts);
    ChatMessagePtr CreateModel(ChatMessage chatMessage) const;

    // Held by reference, so the server service has to outlive this one.
    IServerService& _serverService;
    // Filled from the history after a join and then extended line by line in OnChatMsg. The models
    // are shared with the chat page and the bus listeners.
    std::vector<ChatMessagePtr> _messages;
    // This and the mute time change on a successful join alone; the mute time does not count down
    // here.
    bool _isModerator = false;
    int _muteTimeLeft = 0;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
