// Fetches the server's game variables.
#pragma once

#include "api/modules/api_module.h"
#include "api/modules/game_variables.h"
#include "api/records/player_records.h"

namespace pipfort {

class ParloApiModuleVars : public ApiModule {
public:
    using GetAllCallback =
        std::function<void(const std::string& errorCode, const std::vector<GameVariable>& data)>;

    using ApiModule::ApiModule;

    // A variable that is not exactly of its declared kind makes the answer malformed; those before it are
    // kept.
    bool GetAll(GetAllCallback callback = {});

    const GameVariables& Values() const { return _values; }

private:
    GameVariables _values;
};

}  // namespace pipfort
