/*
 * Sends the chat operations over the service channel and raises ChatMsg for "chat.msg" pushes.
 * Reply keys other than "errorCode" are looked up under "data", so Join, Last and Say depend on
 * that record, while Leave and Mute need the error code alone.
 */
#include "api/modules/parlo_api_module_chat.h"

#include "api/modules/operation.h"

namespace pipfort {

ParloApiModuleChat::ParloApiModuleChat(ParloApiBase& api) : ApiModule(api) {
    ListenForPushes(api, Channel::Service, *this, [this](const Reply& push) {
        push.Raise("chat.msg", ChatMsg, "errorCode", "isSystem", "channelID", "info", "line", "ts");
    });
}

bool ParloApiModuleChat::Join(int channelID, JoinCallback callback) {
    // The callback receives the channelID found in the reply, which need not be the one asked for
    // here.
    return Operation::OnService(_api, "chat.join", {{"channelID", channelID}})
        .Send(std::move(callback), "errorCode", "muteTimeLeft", "channelID", "isModerator");
}

bool ParloApiModuleChat::Leave(ErrorCodeCallback callback) {
    return Operation::OnService(_api, "chat.leave").Send(std::move(callback));
}

bool ParloApiModuleChat::Last(LastCallback callback) {
    return Operation::OnService(_api, "chat.last").Send(std::move(callback), "errorCode", "list");
}

bool ParloApiModuleChat::Say(const std::string& line, SayCallback callback) {
    return Operation::OnService(_api, "chat.say", {{"line", line}})
        .Send(std::move(callback), "errorCode", "muteTimeLeft");
}

bool ParloApiModuleChat::Mute(int userID, int time, const std::string& reason, ErrorCodeCallback callback) {
    return Operation::OnService(_api, "chat.mute", {{"userID", userID}, {"time", time}, {"reason", reason}})
        .Send(std::move(callback));
}

}  // namespace pipfort
