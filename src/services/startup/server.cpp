/*
 * Remembers the communicator started last and passes its messages on to the event bus.
 */
#include "services/startup/server.h"

#include "app/bus/event_controller.h"

namespace pipfort {
namespace {

Ref<Server> instance;

}  // namespace

Ref<Server> Server::Instance() {
    return instance;
}

void Server::StartCommunicator() {
    ParloCommunicator::StartCommunicator();
    instance = this;
}

void Server::ProcessParloMessage(const Record& data, bool original) {
    // The base class handles the message first; listeners on the bus get it afterwards.
    ParloCommunicator::ProcessParloMessage(data, original);
    EventController::Invoke<EventMessage::OnServerResponse>(data, original);
}

}  // namespace pipfort
