// Ends the player's session with a room server.
#pragma once

#include "api/modules/api_module.h"

namespace pipfort {

class ParloApiModuleUser : public ApiModule {
public:
    using ApiModule::ApiModule;

    bool Logout();
};

}  // namespace pipfort
