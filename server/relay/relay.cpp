/*
 * Maps names to live rooms and to reservations, and decides who gets into which room. A connection
 * accepted by the gateway becomes a RelayPeer, whose request comes back through Enter; TryEnter
 * then sends it on to creating, joining, rejoining or a random pick. An empty result means
 * success, and a code goes to the peer as a refusal. An abandoned room takes itself out of the map
 * through the callback that Create gives it.
 */
#include "server/relay/relay.h"

#include <algorithm>

#include "server/context.h"
#include "server/core/gateway.h"
#include "server/relay/relay_peer.h"
#include "server/relay/relay_room.h"

namespace pipfort::server {

namespace join_error = relay::join_error;
using relay::wire::EnterMode;

Relay::Relay(Context& context) : _context(context) {
    context.gateway.Accept(relay::wire::kPath, [this](Socket& socket) {
        return std::make_unique<RelayPeer>(*this, _context, socket);
    });
}

// Defined here, where RelayRoom is a complete type, which the unique_ptr in the map needs for
// deletion.
Relay::~Relay() = default;

void Relay::Reserve(const std::string& name, std::vector<std::string> userIds) {
    if (RelayRoom* squatted = Find(name)) {
        // The members are put out before the room is destroyed, because its destructor does not
        // tell the peers and they would keep a pointer to it.
        squatted->DismissMembers();
        _rooms.erase(name);
    }
    // Replaces any earlier list for the name. The list must hold at least one user, since Create
    // reads the first.
    _reservations[name] = std::move(userIds);
}

void Relay::Release(const std::string& name) {
    _reservations.erase(name);
    // With the reservation gone, Admits lets everybody pass, so the room itself must be closed as
    // well.
    if (RelayRoom* room = Find(name)) room->Close();
}

const relay::Room* Relay::FindRoom(const std::string& name) const {
    const RelayRoom* room = Find(name);
    return room ? &room->State() : nullptr;
}

bool Relay::HasLeft(const std::string& name, const std::string& userId) const {
    const RelayRoom* room = Find(name);
    return room && room->HasLeft(userId);
}

void Relay::Enter(RelayPeer& peer, const relay::wire::EnterRoom& request) {
    if (const auto refusal = TryEnter(peer, request))
        peer.Send(relay::wire::RoomRefused{request.mode, *refusal});
}

std::optional<std::int16_t> Relay::TryEnter(RelayPeer& peer, const relay::wire::EnterRoom& request) {
    if (request.mode == EnterMode::JoinRandom) return JoinRandom(peer, request.options);
    if (!Admits(request.name, peer)) return join_error::kNotAdmitted;

    RelayRoom* room = Find(request.name);
    if (request.mode == EnterMode::Create || (request.mode == EnterMode::JoinOrCreate && !room)) {
        return Create(peer, request);
    }
    // A room set up by another client version is reported as if it did not exist.
    if (!room || room->Version() != peer.Version()) return join_error::kNoSuchRoom;
    return request.mode == EnterMode::Rejoin ? room->Rejoin(peer) : room->Join(peer);
}

std::optional<std::int16_t> Relay::Create(RelayPeer& peer, const relay::wire::EnterRoom& request) {
    if (Find(request.name)) return join_error::kRoomExists;
    // Whoever sets a room up is its first master, which for a match must be its owner, who comes first.
    const auto reserved = _reservations.find(request.name);
    if (reserved != _reservations.end() && reserved->second.at(0) != peer.UserId())
        return join_error::kNotAdmitted;
    // These are the same sums that the room's constructor charges, tested against the room's and
    // the user's limit before anything is made.
    std::size_t bytes = HeldBytes(request.name, request.options);
    for (const auto& [key, value] : request.options.properties) bytes += HeldBytes(key, value);
    if (bytes > kMaxRoomHeldBytes || !_quota.Admits(peer.UserId(), bytes)) return join_error::kOverLimit;
    _rooms[request.name] =
        std::make_unique<RelayRoom>(_context.scheduler, _quota, request.name, request.options, peer,
                                    [this, name = request.name] { _rooms.erase(name); });
    return std::nullopt;
}

std::optional<std::int16_t> Relay::JoinRandom(RelayPeer& peer, const relay::RoomOptions& expected) {
    for (const auto& [name, room] : _rooms) {
        const bool fits = Admits(name, peer) && room->Version() == peer.Version() && room->Matches(expected);
        // Join gives no value on success. A room that refuses, say because it is full, just leads
        // on to the next one in name order.
        if (fits && !room->Join(peer)) return std::nullopt;
    }
    return join_error::kNoMatchingRoom;
}

RelayRoom* Relay::Find(const std::string& name) const {
    const auto found = _rooms.find(name);
    return found == _rooms.end() ? nullptr : found->second.get();
}

bool Relay::Admits(const std::string& name, const RelayPeer& peer) const {
    const auto reserved = _reservations.find(name);
    return reserved == _reservations.end() || std::ranges::count(reserved->second, peer.UserId()) > 0;
}

}  // namespace pipfort::server
