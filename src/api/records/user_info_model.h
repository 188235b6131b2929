// The player's name, co-op key timers and owned dice, as the profile service last fetched them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/records/player_records.h"

namespace pipfort {

struct BaseResponseModel {
    std::string type;
    std::string errorCode;
    std::string actionID;
};

struct UserInfoModel : BaseResponseModel {
    std::string name;
    int regTS = 0;
    int regSince = 0;
    int pveKeysTimeLeft = 0;  // Seconds to the next co-op key, counted from the reply.
    int pveKeysAdsTimeLeft = 0;
    std::int64_t pveKeysDateTime = 0;  // When that key is due, in UTC milliseconds since 1970.
    std::vector<TowerItem> towers;
};

}  // namespace pipfort
