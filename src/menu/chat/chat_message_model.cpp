#include "menu/chat/chat_message_model.h"

#include "menu/players/json_mapper.h"

namespace pipfort {

std::optional<ChatMessageInfo> ChatMessageInfo::Parse(const std::string& json) {
    return MapJson<ChatMessageInfo>(json);
}

std::optional<ChatSystemMessageModel> ChatSystemMessageModel::Parse(const std::string& json) {
    return MapJson<ChatSystemMessageModel>(json);
}

}  // namespace pipfort
