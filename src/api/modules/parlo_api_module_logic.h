// Fetches the player's logic trees and advances their variables.
#pragma once

#include "api/modules/api_module.h"
#include "api/records/logic_records.h"

namespace pipfort {

class ParloApiModuleLogic : public ApiModule {
public:
    using GetCallback =
        std::function<void(const std::string& errorCode, const std::vector<UserLogicTree>& logic)>;
    using IncVarCallback = std::function<void(const std::string& name, const std::string& errorCode)>;

    using ApiModule::ApiModule;

    bool Get(bool noDump, GetCallback callback = {});
    // A tree id or an amount of 0 is not sent.
    bool IncVar(const std::string& name, int treeID, int amount, IncVarCallback callback = {});
};

}  // namespace pipfort
