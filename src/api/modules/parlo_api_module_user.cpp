/*
 * Sends the logout with an empty callback, so the reply is not reported.
 */
#include "api/modules/parlo_api_module_user.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModuleUser::Logout() {
    return Operation::OnSession(_api, "kit/user.logout").Send({});
}

}  // namespace pipfort
