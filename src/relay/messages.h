// The messages between a realtime client and the relay. One websocket binary frame carries one of them: its
// position in Message as a byte, then the fields that Fields() lists, in that order (see wire.h).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <variant>

#include "relay/room.h"

namespace pipfort::relay::wire {

inline constexpr const char* kPath = "/relay";

enum class EnterMode : std::uint8_t { Create, Join, JoinOrCreate, JoinRandom, Rejoin, Last = Rejoin };

// From a client.

struct Hello {
    std::string userId;
    std::string loginToken;
    std::string version;
    std::string region;
    static auto Fields(auto& m) { return std::tie(m.userId, m.loginToken, m.version, m.region); }
};

struct Ping {
    std::int32_t clientTime = 0;
    static auto Fields(auto& m) { return std::tie(m.clientTime); }
};

struct JoinLobby {
    static auto Fields(auto&) { return std::tie(); }
};

// A random join puts what it expects into the options' properties and player limit.
struct EnterRoom {
    EnterMode mode = EnterMode::Join;
    std::string name;
    RoomOptions options;
    static auto Fields(auto& m) { return std::tie(m.mode, m.name, m.options); }
};

struct LeaveRoom {
    bool keepSeat = false;
    static auto Fields(auto& m) { return std::tie(m.keepSeat); }
};

struct HandOver {
    Seat master = kNoSeat;
    static auto Fields(auto& m) { return std::tie(m.master); }
};

struct ReplaceData {
    ViewId id;
    Array data;
    static auto Fields(auto& m) { return std::tie(m.id, m.data); }
};

// From the relay.

struct Welcome {
    std::string region;
    ServerTime serverTime = 0;
    static auto Fields(auto& m) { return std::tie(m.region, m.serverTime); }
};

struct Pong {
    std::int32_t clientTime = 0;
    ServerTime serverTime = 0;
    static auto Fields(auto& m) { return std::tie(m.clientTime, m.serverTime); }
};

// The last message of a connection.
struct Goodbye {
    DisconnectCause cause = DisconnectCause::ConnectionLost;
    static auto Fields(auto& m) { return std::tie(m.cause); }
};

struct LobbyJoined {
    static auto Fields(auto&) { return std::tie(); }
};

// A Spawn for each live object follows.
struct RoomEntered {
    Room room;
    Seat seat = kNoSeat;
    // The highest serial that this seat has given to an object so far.
    std::int32_t lastSerial = 0;
    bool isCreated = false;
    static auto Fields(auto& m) { return std::tie(m.room, m.seat, m.lastSerial, m.isCreated); }
};

struct RoomRefused {
    EnterMode mode = EnterMode::Join;
    std::int16_t code = 0;
    static auto Fields(auto& m) { return std::tie(m.mode, m.code); }
};

struct RoomLeft {
    static auto Fields(auto&) { return std::tie(); }
};

struct PlayerEntered {
    Player player;
    static auto Fields(auto& m) { return std::tie(m.player); }
};

struct PlayerLeft {
    Seat seat = kNoSeat;
    bool keepsSeat = false;
    static auto Fields(auto& m) { return std::tie(m.seat, m.keepsSeat); }
};

struct MasterChanged {
    Seat master = kNoSeat;
    static auto Fields(auto& m) { return std::tie(m.master); }
};

// From a member to the other members. The relay writes `sender` itself.

struct Event {
    Seat sender = kNoSeat;
    ServerTime sentTime = 0;
    std::uint8_t code = 0;
    Value payload;
    static auto Fields(auto& m) { return std::tie(m.sender, m.sentTime, m.code, m.payload); }
};

struct Call {
    Seat sender = kNoSeat;
    ServerTime sentTime = 0;
    ViewId id;
    std::uint8_t part = 0;
    std::string name;
    Array arguments;
    static auto Fields(auto& m) { return std::tie(m.sender, m.sentTime, m.id, m.part, m.name, m.arguments); }
};

// The sender is the id's creator.
struct Spawn {
    ViewId id;
    bool isRoomObject = false;
    ServerTime sentTime = 0;
    std::string templateName;
    Array data;
    static auto Fields(auto& m) { return std::tie(m.id, m.isRoomObject, m.sentTime, m.templateName, m.data); }
};

struct Despawn {
    ViewId id;
    static auto Fields(auto& m) { return std::tie(m.id); }
};

struct SetRoomProperties {
    Properties changes;
    static auto Fields(auto& m) { return std::tie(m.changes); }
};

struct SetPlayerProperties {
    Seat sender = kNoSeat;
    Properties changes;
    static auto Fields(auto& m) { return std::tie(m.sender, m.changes); }
};

struct LoadScene {
    std::string scene;
    static auto Fields(auto& m) { return std::tie(m.scene); }
};

// New messages go at the end: the position is the tag.
using Message =
    std::variant<Hello, Ping, JoinLobby, EnterRoom, LeaveRoom, HandOver, ReplaceData, Welcome, Pong, Goodbye,
                 LobbyJoined, RoomEntered, RoomRefused, RoomLeft, PlayerEntered, PlayerLeft, MasterChanged,
                 Event, Call, Spawn, Despawn, SetRoomProperties, SetPlayerProperties, LoadScene>;

}  // namespace pipfort::relay::wire
