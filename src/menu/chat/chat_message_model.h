// A chat line with its sender, and the moderation notice that a system line carries.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/records/social_records.h"

namespace pipfort {

// clang-format off
struct ChatMessageInfo {
    PIPFORT_FIELDS(
        (std::vector<int>, deck),
        (std::string, name),
        (int, id),
        (std::string, avatarURL),
        (int, avatarID),
        (std::vector<int>, deckLevels),
        (int, rating),
        (int, criticalDamage),  // Percent.
        (int, level))  // Worked out from the rating on receipt.

    // Nothing when the text cannot be read.
    static std::optional<ChatMessageInfo> Parse(const std::string& json);
};

struct ChatSystemMessageModel {
    PIPFORT_FIELDS(
        (std::string, type),
        (int, userID),
        (int, time),  // Seconds, from the line's time stamp.
        (std::string, reason))

    // Nothing when the text cannot be read.
    static std::optional<ChatSystemMessageModel> Parse(const std::string& json);
};
// clang-format on

struct ChatMessageModel {
    // Nothing for a line without a sender.
    std::optional<ChatMessageInfo> messageInfo;
    ChatMessage chatMessage;
};

// The service, the page and the popup share each model.
using ChatMessagePtr = std::shared_ptr<ChatMessageModel>;

}  // namespace pipfort
