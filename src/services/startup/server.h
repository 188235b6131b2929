// The game's main communicator, which puts every message of the game server on the bus.
#pragma once

#include "net/session/parlo_communicator.h"

namespace pipfort {

class Server final : public ParloCommunicator {
public:
    using ParloCommunicator::ParloCommunicator;

    // The one started last; false once it is destroyed.
    static Ref<Server> Instance();

    void StartCommunicator() override;

private:
    void ProcessParloMessage(const Record& data, bool original) override;
};

}  // namespace pipfort
