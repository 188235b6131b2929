/*
 * Sends one leaderboard request and spreads the reply over the eight parameters of the callback.
 */
#include "api/modules/parlo_api_module_leaderboard.h"

#include "api/modules/operation.h"

namespace pipfort {

bool ParloApiModuleLeaderboard::Get(const std::string& boardID, int minPlace, int limit, bool getSelf,
                                    bool getPrev, int entityID, GetCallback callback) {
    // With minPlace 0, limit 20 and getSelf alone true, the request carries boardID, limit and
    // getSelf. The reply keys must keep the order of GetCallback's parameters.
    return Operation::OnSession(_api, "kit/leaderboard.get", {{"boardID", boardID}})
        .WithOptional({{"minPlace", minPlace},
                       {"limit", limit},
                       {"getSelf", getSelf},
                       {"getPrev", getPrev},
                       {"entityID", entityID}})
        .Send(std::move(callback), "errorCode", "boardID", "list", "self", "timeLeft", "period", "startTS",
              "endTS");
}

}  // namespace pipfort
