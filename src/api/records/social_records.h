// The records of the chat, the clans and the leaderboards.
#pragma once

#include <string>
#include <vector>

#include "api/records/server_record.h"

namespace pipfort {

// clang-format off
struct ChatMessage : ServerRecord<ChatMessage> {
    PIPFORT_RECORD(ChatMessage,
        (std::string, info),  // The sender, as JSON text.
        (std::string, line),
        (int, ts),
        (bool, isSystem))
};

struct ClanChatMessage : ServerRecord<ClanChatMessage> {
    PIPFORT_RECORD(ClanChatMessage,
        (int, userID),
        (std::string, info),
        (std::string, line),
        (int, ts),
        (bool, isSystem))
};

struct ClanData : ServerRecord<ClanData> {
    PIPFORT_RECORD(ClanData,
        (std::string, name))
};

struct ClanInfo : ServerRecord<ClanInfo> {
    PIPFORT_RECORD(ClanInfo,
        (int, id))
};

// One condition of a clan search.
struct ClanSearchField : ServerRecord<ClanSearchField> {
    PIPFORT_RECORD(ClanSearchField,
        (std::string, name),
        (std::string, oper),
        (Value, value))
};

// One member of a clan.
struct UserInfo : ServerRecord<UserInfo> {
    PIPFORT_RECORD(UserInfo,
        (int, id),
        (std::string, name),
        (int, avatarID),
        (std::string, avatarURL),
        (std::vector<int>, deck),
        (std::vector<int>, deckLevels))
};

struct LeaderboardRecord : ServerRecord<LeaderboardRecord> {
    PIPFORT_RECORD(LeaderboardRecord,
        (int, id),
        (int, place),
        (float, score),
        (std::string, info),  // JSON text.
        (std::string, customInfo))  // JSON text.
};
// clang-format on

}  // namespace pipfort
