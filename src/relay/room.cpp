/*
 * Finds players by seat and puts join errors and disconnect causes into words; nothing here
 * changes a room.
 */
#include "relay/room.h"

#include <algorithm>

namespace pipfort::relay {

// A linear search by seat, which finds inactive players too. The pointer leads into the players
// vector, so adding or removing players can leave it dangling.
Player* Room::FindPlayer(Seat seat) {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? nullptr : &*found;
}

const Player* Room::FindPlayer(Seat seat) const {
    const auto found = std::ranges::find(players, seat, &Player::seat);
    return found == players.end() ? nullptr : &*found;
}

// The code is a bare number, so the default covers values that join_error does not list; the
// result is never null.
const char* join_error::Describe(std::int16_t code) {
    switch (code) {
        case kRoomExists: return "A room of that name exists already";
        case kRoomFull: return "The room is full";
        case kNotAdmitted: return "The room is closed to this user";
        case kAlreadySeated: return "This user has a seat in the room and can only rejoin it";
        case kNoMatchingRoom: return "No room matches";
        case kOverLimit: return "This user holds as much in rooms as anybody may";
        case kNoPlaceToRejoin: return "The room keeps no place for this user";
        case kNoSuchRoom: return "There is no such room";
        default: return "The room cannot be entered";
    }
}

// Last needs no case because it equals OverLimit. The return below the switch serves a number
// outside the enumeration.
const char* ToString(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::ByClient: return "ByClient";
        case DisconnectCause::ConnectFailed: return "ConnectFailed";
        case DisconnectCause::ConnectionLost: return "ConnectionLost";
        case DisconnectCause::Timeout: return "Timeout";
        case DisconnectCause::AuthenticationFailed: return "AuthenticationFailed";
        case DisconnectCause::UnknownRegion: return "UnknownRegion";
        case DisconnectCause::SeatTakenOver: return "SeatTakenOver";
        case DisconnectCause::ProtocolError: return "ProtocolError";
        case DisconnectCause::OverLimit: return "OverLimit";
    }
    return "Unknown";
}

}  // namespace pipfort::relay
