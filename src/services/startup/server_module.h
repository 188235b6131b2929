// A service that consumes the game server's messages. It subscribes to OnServerResponse itself.
#pragma once

#include "data/value.h"

namespace pipfort {

class ServerModule {
public:
    virtual ~ServerModule() = default;

    virtual void ProcessParloMessage(const Record& data, bool original) = 0;
};

}  // namespace pipfort
