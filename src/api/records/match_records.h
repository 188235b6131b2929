// Who takes part in a match, and what each of them comes out with.
#pragma once

#include <string>
#include <vector>

#include "api/records/server_record.h"

namespace pipfort {

// clang-format off
struct RoomJoinUser : ServerRecord<RoomJoinUser> {
    PIPFORT_RECORD(RoomJoinUser,
        (int, id),
        (std::string, name),
        (bool, isOwner),
        (int, hp),
        (int, level),
        (std::vector<int>, deck),  // Five dice types.
        (std::vector<int>, deckLevels),  // Their levels, in the same order.
        (int, criticalDamage),
        (std::string, facebook),  // The social profile, as JSON text.
        (int, avatarID),
        (std::string, region))
};

struct RoomFinishUser : ServerRecord<RoomFinishUser> {
    PIPFORT_RECORD(RoomFinishUser,
        (int, id),
        (bool, isWin),
        (int, rating),
        (int, wins),
        (int, losses))
};

struct GameFinishUser : ServerRecord<GameFinishUser> {
    PIPFORT_RECORD(GameFinishUser,
        (int, id),
        (bool, isWin),
        (int, rating),
        (int, level),
        (int, wins),
        (int, losses))
};

struct GameReward : ServerRecord<GameReward> {
    PIPFORT_RECORD(GameReward,
        (int, rating),
        (int, softMoney),
        (int, hardMoney))
};
// clang-format on

}  // namespace pipfort
