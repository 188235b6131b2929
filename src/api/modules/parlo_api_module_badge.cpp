/*
 * Sends a request without fields and reads "list" as typed badges.
 */
#include "api/modules/parlo_api_module_badge.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModuleBadge::Get(GetCallback callback) {
    return Operation::OnSession(_api, "kit/badge.get").Send(std::move(callback), "errorCode", "list");
}

}  // namespace pipfort
