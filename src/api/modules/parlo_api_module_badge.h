// Fetches the player's badges.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/player_records.h"

namespace pipfort {

// The inherited constructor only stores the API reference, so this module can be built before any
// communicator exists.
class ParloApiModuleBadge : public ApiModule {
public:
    using GetCallback = std::function<void(const std::string& errorCode, const std::vector<UserBadge>& list)>;

    using ApiModule::ApiModule;

    bool Get(GetCallback callback = {});
};

}  // namespace pipfort
