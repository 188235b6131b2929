/*
 * Joins and leaves the match queue by request, and turns the server's start push into the Start
 * event. The replies to the requests carry no more than an error code.
 */
#include "api/modules/parlo_api_module_matchmaking.h"

#include "api/modules/operation.h"

namespace pipfort {

ParloApiModuleMatchmaking::ParloApiModuleMatchmaking(ParloApiBase& api) : ApiModule(api) {
    // Registered in the constructor, so the module listens before its first Add can be sent.
    ListenForPushes(api, Channel::Session, *this, [this](const Reply& push) {
        // The keys follow the parameter order of StartHandler.
        push.Raise("kit/matchmaking.start", Start, "errorCode", "host", "port", "webSocket", "roomID",
                   "users");
    });
}

bool ParloApiModuleMatchmaking::Add(const std::string& typeID, int gameID, bool isPvp, bool isAds,
                                    const std::string& region, ErrorCodeCallback callback) {
    // All five are required fields, so a gameID of 0 and false flags are sent as well.
    return Operation::OnSession(_api, "kit/matchmaking.add",
                                {{"typeID", typeID},
                                 {"gameID", gameID},
                                 {"isPvp", isPvp},
                                 {"isAds", isAds},
                                 {"region", region}})
        .Send(std::move(callback));
}

bool ParloApiModuleMatchmaking::Remove(ErrorCodeCallback callback) {
    return Operation::OnSession(_api, "kit/matchmaking.remove").Send(std::move(callback));
}

}  // namespace pipfort
