// Reads a page of a leaderboard.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/social_records.h"

namespace pipfort {

class ParloApiModuleLeaderboard : public ApiModule {
public:
    using GetCallback = std::function<void(
        const std::string& errorCode, const std::string& boardID, const std::vector<LeaderboardRecord>& list,
        const LeaderboardRecord& self, float timeLeft, int period, int startTS, int endTS)>;

    using ApiModule::ApiModule;

    // Arguments at 0 or false are not sent.
    bool Get(const std::string& boardID, int minPlace, int limit, bool getSelf, bool getPrev, int entityID,
             GetCallback callback = {});
};

}  // namespace pipfort
