// The communicator of one match's room, which puts every message of the room server on the bus.
#pragma once

#include "app/bus/event_controller.h"
#include "net/session/parlo_room_communicator.h"

namespace pipfort {

class RoomClient final : public ParloRoomCommunicator {
public:
    using ParloRoomCommunicator::ParloRoomCommunicator;

private:
    void ProcessParloMessage(const Record& data, bool original) override {
        ParloRoomCommunicator::ProcessParloMessage(data, original);
        EventController::Invoke<EventMessage::OnRoomResponse>(data, original);
    }
};

}  // namespace pipfort
