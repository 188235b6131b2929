/*
 * Sends the two logic requests on the session channel and unpacks each reply by key into its
 * callback.
 */
#include "api/modules/parlo_api_module_logic.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModuleLogic::Get(bool noDump, GetCallback callback) {
    // A required field, so noDump goes out when false too.
    return Operation::OnSession(_api, "kit/logic.get", {{"noDump", noDump}})
        .Send(std::move(callback), "errorCode", "logic");
}

bool ParloApiModuleLogic::IncVar(const std::string& name, int treeID, int amount, IncVarCallback callback) {
    // The reply keys put name before errorCode, as IncVarCallback does. Both are strings, so
    // swapping them would still compile.
    return Operation::OnSession(_api, "kit/logic.incVar", {{"name", name}})
        .WithOptional({{"treeID", treeID}, {"amount", amount}})
        .Send(std::move(callback), "name", "errorCode");
}

}  // namespace pipfort
