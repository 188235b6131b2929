// The vocabulary of realtime rooms, shared by the client and the relay: players, rooms and their options.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "relay/value.h"

namespace pipfort::relay {

// A player's number in a room, counted from 1 in order of arrival and kept across a rejoin.
using Seat = std::int32_t;
inline constexpr Seat kNoSeat = 0;

// The relay's clock in milliseconds. It wraps, so compare two readings only through MillisecondsBetween.
using ServerTime = std::int32_t;

constexpr ServerTime ToServerTime(double seconds) {
    return static_cast<ServerTime>(static_cast<std::int64_t>(seconds * 1000));
}

constexpr std::int32_t MillisecondsBetween(ServerTime from, ServerTime to) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(to) - static_cast<std::uint32_t>(from));
}

// Names one networked object in a room. The objects that are part of a scene have no creator.
struct ViewId {
    Seat creator = kNoSeat;
    std::int32_t serial = 0;

    auto operator<=>(const ViewId&) const = default;
};

struct Player {
    Seat seat = kNoSeat;
    std::string userId;
    // Dropped or away, with the seat kept for a rejoin.
    bool isInactive = false;
    bool hasRejoined = false;
    Properties properties;
};

struct Room {
    std::string name;
    std::uint8_t maxPlayers = 0;
    Seat master = kNoSeat;
    // In seat order, the inactive ones included.
    std::vector<Player> players;
    Properties properties;
    // The scene that the master has loaded for everyone; empty until then.
    std::string scene;

    Player* FindPlayer(Seat seat);
    const Player* FindPlayer(Seat seat) const;
};

inline constexpr std::int32_t kUnlimitedTtl = std::numeric_limits<std::int32_t>::max();

// Objects outlive their creator's stay in every room, and user ids are always published.
struct RoomOptions {
    // Whether a random join may pick the room.
    bool isVisible = true;
    bool isOpen = true;
    // 0: no limit.
    std::uint8_t maxPlayers = 0;
    // How long a dropped player keeps the seat.
    std::int32_t playerTtlMs = 0;
    // How long the room lasts without an active member.
    std::int32_t emptyRoomTtlMs = 0;
    Properties properties;
    // The properties that a random join may ask for.
    std::vector<std::string> lobbyProperties;
};

// Why a room could not be entered.
namespace join_error {
inline constexpr std::int16_t kRoomExists = 1;
inline constexpr std::int16_t kRoomFull = 2;
inline constexpr std::int16_t kNotAdmitted = 3;
inline constexpr std::int16_t kAlreadySeated = 4;
inline constexpr std::int16_t kNoMatchingRoom = 5;
inline constexpr std::int16_t kOverLimit = 6;
inline constexpr std::int16_t kNoPlaceToRejoin = 32748;
inline constexpr std::int16_t kNoSuchRoom = 32758;

const char* Describe(std::int16_t code);
}  // namespace join_error

enum class DisconnectCause : std::uint8_t {
    ByClient,
    ConnectFailed,
    ConnectionLost,
    Timeout,
    AuthenticationFailed,
    UnknownRegion,
    SeatTakenOver,
    ProtocolError,
    // The member would have had the relay hold more for it than anybody may.
    OverLimit,
    Last = OverLimit,
};

const char* ToString(DisconnectCause cause);

}  // namespace pipfort::relay
