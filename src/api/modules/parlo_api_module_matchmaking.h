// Joins and leaves the queue for a match.
#pragma once

#include "api/modules/api_module.h"

namespace pipfort {

// Add and Remove change the player's place in the queue and answer with an error code alone. The
// match itself is announced through Start, with the address and room to join.
class ParloApiModuleMatchmaking : public ApiModule {
public:
    using StartHandler = std::function<void(const std::string& errorCode, const std::string& host, int port,
                                            const std::string& webSocket, int roomID, const List& users)>;

    explicit ParloApiModuleMatchmaking(ParloApiBase& api);

    bool Add(const std::string& typeID, int gameID, bool isPvp, bool isAds, const std::string& region,
             ErrorCodeCallback callback = {});
    bool Remove(ErrorCodeCallback callback = {});

    // Subscribe before calling Add, as the push is not tied to its reply.
    PushEvent<StartHandler> Start;
};

}  // namespace pipfort
