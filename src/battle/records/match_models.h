// What the servers say about a match: where it is, who plays it, and how it ended.
#pragma once

#include <vector>

#include "api/records/match_records.h"
#include "api/records/user_info_model.h"
#include "battle/records/json_record.h"

namespace pipfort {

// clang-format off
struct UserModel {
    PIPFORT_FIELDS(
        (bool, isBot),
        (bool, isPvp),
        (bool, isOwner),
        (bool, isWin),
        (std::string, name),
        (int, time),
        (int, id),
        (std::optional<int>, wins),
        (std::optional<int>, losses),
        (std::optional<int>, rating),
        (int, avatarID),
        (int, level),
        (std::string, facebook),
        (std::string, avatarURL))
};

struct RewardModel {
    PIPFORT_FIELDS(
        (int, hardMoney),
        (int, softMoney),
        (int, rating))
};

// The match that matchmaking has found. Also kept in the preferences, for a rejoin after a restart.
struct MatchSettingsModel : BaseResponseModel {
    PIPFORT_JSON_RECORD(MatchSettingsModel,
        (std::string, host),
        (int, roomID),  // In decimal, also the name of the realtime room.
        (int, port),
        (std::string, webSocket),
        (std::vector<UserModel>, users))
};

// The room server's answer to the join.
struct RoomDataModel : BaseResponseModel {
    PIPFORT_JSON_RECORD(RoomDataModel,
        (int, imageID),
        (int, imageIndex),
        (int, rounds),
        (int, round),
        (int, time),
        (std::string, state),
        (std::vector<RoomJoinUser>, users))  // The bot included.
};

struct RoomFinishModel : BaseResponseModel {
    PIPFORT_JSON_RECORD(RoomFinishModel,
        (std::vector<UserModel>, users))
};

// The main server's result for this player; the totals are those after the match.
struct GameFinishModel : BaseResponseModel {
    PIPFORT_JSON_RECORD(GameFinishModel,
        (bool, isWin),
        (int, pveCards),
        (int, maxWave),
        (int, ratingLevel),
        (int, losses),
        (int, wins),
        (int, rating),
        (int, gameID),
        (std::optional<std::vector<RewardModel>>, rewards),  // Nothing until the result has arrived.
        (std::vector<UserModel>, users),
        (bool, chestLoseAds))
};
// clang-format on

}  // namespace pipfort
