// The chat, on the service channel. Join, Last and Say do not call back for an answer without "data".
#pragma once

#include "api/modules/api_module.h"
#include "api/records/social_records.h"

namespace pipfort {

// Join is the one operation that names a channel; the requests of Leave, Last, Say and Mute carry
// no channelID. Messages from the chat arrive in two ways: Last fetches a list on demand, and
// ChatMsg is raised for each push.
class ParloApiModuleChat : public ApiModule {
public:
    using JoinCallback =
        std::function<void(const std::string& errorCode, int muteTimeLeft, int channelID, bool isModerator)>;
    using LastCallback =
        std::function<void(const std::string& errorCode, const std::vector<ChatMessage>& list)>;
    using SayCallback = std::function<void(const std::string& errorCode, int muteTimeLeft)>;

    using ChatMsgHandler = std::function<void(const std::string& errorCode, bool isSystem, int channelID,
                                              const std::string& info, const std::string& line, int ts)>;

    explicit ParloApiModuleChat(ParloApiBase& api);

    bool Join(int channelID, JoinCallback callback = {});
    bool Leave(ErrorCodeCallback callback = {});
    bool Last(LastCallback callback = {});
    bool Say(const std::string& line, SayCallback callback = {});
    bool Mute(int userID, int time, const std::string& reason, ErrorCodeCallback callback = {});

    // Its arguments include the channelID, so a handler can tell which channel a line belongs to.
    PushEvent<ChatMsgHandler> ChatMsg;
};

}  // namespace pipfort
