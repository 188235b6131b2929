/*
 * Reads the sender and the moderation notice from JSON through the shared mapper; callers must
 * check for an empty result.
 */
#include "menu/chat/chat_message_model.h"

#include "api/json_mapper.h"

namespace pipfort {

std::optional<ChatMessageInfo> ChatMessageInfo::Parse(const std::string& json) {
    return json_mapper::Read<ChatMessageInfo>(json);
}

std::optional<ChatSystemMessageModel> ChatSystemMessageModel::Parse(const std::string& json) {
    return json_mapper::Read<ChatSystemMessageModel>(json);
}

}  // namespace pipfort
