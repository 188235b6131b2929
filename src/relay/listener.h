// What the realtime client tells the game. Every notice comes from the client's own step in the frame.
#pragma once

#include <cstdint>
#include <string>

#include "relay/room.h"

namespace pipfort::relay {

enum class ClientState {
    Disconnected,
    Connecting,
    Connected,
    JoiningLobby,
    InLobby,
    Joining,
    InRoom,
    Leaving,
    Disconnecting
};

const char* ToString(ClientState state);

// Who sent an event or a remote call, and when.
struct MessageInfo {
    Seat sender = kNoSeat;
    ServerTime sentTime = 0;
};

// Override what is of interest and hand the object to Client::AddListener. A listener may be removed, or
// destroyed after its removal, inside any notice.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void OnStateChanged(ClientState /*from*/, ClientState /*to*/) {}
    // Ready for the lobby or a room: after a connect, and again after a room was left.
    virtual void OnConnected() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}

    virtual void OnCreatedRoom() {}
    // After a create, a join and a rejoin alike.
    virtual void OnJoinedRoom() {}
    virtual void OnCreateRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    // A join by name, a join-or-create or a rejoin.
    virtual void OnJoinRoomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(std::int16_t /*code*/, const std::string& /*message*/) {}
    // The room was left with LeaveRoom. A disconnect gives OnDisconnected alone.
    virtual void OnLeftRoom() {}

    virtual void OnPlayerEntered(const Player& /*player*/) {}
    virtual void OnPlayerLeft(const Player& /*player*/) {}
    virtual void OnMasterClientSwitched(const Player& /*master*/) {}
    // The changes made by other members; one's own apply at once and give no notice.
    virtual void OnPlayerPropertiesChanged(const Player& /*player*/, const Properties& /*changes*/) {}
    virtual void OnRoomPropertiesChanged(const Properties& /*changes*/) {}
    virtual void OnEvent(std::uint8_t /*code*/, const Value& /*payload*/, const MessageInfo& /*info*/) {}
};

}  // namespace pipfort::relay
