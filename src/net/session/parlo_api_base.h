// The base of the typed API facades: where their modules get request objects.
#pragma once

#include <memory>

#include "data/value.h"
#include "engine/base/ref.h"

namespace pipfort {

class ParloCommunicator;
class ParloCommunicatorRequest;
class ParloServiceRequest;

class ParloApiBase {
public:
    explicit ParloApiBase(Ref<ParloCommunicator> communicator) : _communicator(communicator) {}

    Ref<ParloCommunicator> Communicator() const { return _communicator; }

    // The record holds its type under "messageType". Null when the request could neither be sent nor wait.
    std::shared_ptr<ParloCommunicatorRequest> CreateRequest(Record data) const;
    // The record holds its type under "t". Null unless the service channel is ready.
    std::shared_ptr<ParloServiceRequest> CreateServiceRequest(Record data) const;

private:
    Ref<ParloCommunicator> _communicator;
};

}  // namespace pipfort
