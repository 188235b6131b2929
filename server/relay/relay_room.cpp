/*
 * Holds the state of one room and keeps its members in step. Admit links a peer to a seat and
 * sends it the state so far; after that its messages come in through Receive, where an Accept
 * overload checks and records each one and its verdict decides whether the others get it. Leaving
 * or dropping goes through Unseat, then Deactivate or RemovePlayer, then ReplaceLostMaster. What
 * the room stores is paid for with Take and given back with Free, which keep the room's total and
 * the user's quota in step.
 */
#include "server/relay/relay_room.h"

#include <algorithm>

#include "server/relay/relay_peer.h"

namespace pipfort::server {
namespace {

namespace wire = relay::wire;
namespace join_error = relay::join_error;
using relay::kNoSeat;
using relay::Seat;

double ToSeconds(std::int32_t milliseconds) {
    return milliseconds / 1000.0;
}

}  // namespace

RelayRoom::RelayRoom(Scheduler& scheduler, RelayQuota& quota, std::string name, relay::RoomOptions options,
                     RelayPeer& creator, std::function<void()> expire)
    : _scheduler(scheduler),
      _quota(quota),
      _options(std::move(options)),
      _version(creator.Version()),
      _expire(std::move(expire)) {
    _room.name = std::move(name);
    _room.maxPlayers = _options.maxPlayers;
    Take(_ownCharge, creator.UserId(), HeldBytes(_room.name, _options));
    // The result is not needed, as Relay::Create has tested the same bytes. From here on the
    // properties live in _room alone, so the copy in the options is cleared.
    Merge(_room.properties, _propertyCharges, _options.properties, creator.UserId());
    _options.properties.clear();
    Admit(creator, AddPlayer(creator), true);
}

RelayRoom::~RelayRoom() {
    // A timer that outlived the room would fire into freed memory, or erase a later room of the
    // same name. Peers are not told, so they must have been unseated before.
    _scheduler.Cancel(_expiry);
    for (auto& [seat, place] : _places) {
        _scheduler.Cancel(place.expiry);
        for (auto& [key, charge] : place.properties) Free(charge);
    }
    for (HeldObject& object : _objects) Free(object.charge);
    for (auto& [key, charge] : _propertyCharges) Free(charge);
    Free(_ownCharge);
}

bool RelayRoom::Matches(const relay::RoomOptions& expected) const {
    // Zero players wanted means any size. A wanted property must be equal and also listed for the
    // lobby; one that is equal but unlisted still fails.
    if (!_options.isVisible || (expected.maxPlayers != 0 && expected.maxPlayers != _room.maxPlayers))
        return false;
    return std::ranges::all_of(expected.properties, [this](const auto& wanted) {
        const auto found = _room.properties.find(wanted.first);
        return found != _room.properties.end() && found->second == wanted.second &&
               std::ranges::count(_options.lobbyProperties, wanted.first) > 0;
    });
}

std::optional<std::int16_t> RelayRoom::Join(RelayPeer& peer) {
    if (_isClosed || !_options.isOpen) return join_error::kNotAdmitted;
    // Players who are away keep their entry, so they are refused here and must rejoin. They also
    // count towards a full room: with two places, one player present and one away, a third is
    // turned down.
    if (std::ranges::count(_room.players, peer.UserId(), &relay::Player::userId) > 0) {
        return join_error::kAlreadySeated;
    }
    if (_room.maxPlayers != 0 && _room.players.size() >= _room.maxPlayers) return join_error::kRoomFull;
    Admit(peer, AddPlayer(peer), false);
    return std::nullopt;
}

std::optional<std::int16_t> RelayRoom::Rejoin(RelayPeer& peer) {
    const auto player = std::ranges::find(_room.players, peer.UserId(), &relay::Player::userId);
    if (_isClosed || player == _room.players.end()) return join_error::kNoPlaceToRejoin;

    // The old connection may be dead without the relay knowing yet. To the others it drops first.
    if (RelayPeer* previous = Unseat(player->seat)) {
        previous->Dismiss(relay::DisconnectCause::SeatTakenOver);
        Deactivate(player->seat);
        // A returning master thus loses the role to another active member; if there is none, Admit
        // gives it back.
        ReplaceLostMaster();
    }
    player->isInactive = false;
    player->hasRejoined = true;
    Admit(peer, *player, false);
    return std::nullopt;
}

void RelayRoom::Leave(Seat seat, bool keepSeat) {
    // A kept seat turns inactive where the room grants time to return. Otherwise the player is
    // removed, and is counted among the leavers only after giving the seat up.
    Unseat(seat);
    if (keepSeat && _options.playerTtlMs > 0) {
        Deactivate(seat);
    } else {
        if (const relay::Player* player = _room.FindPlayer(seat); player && !keepSeat) {
            _leavers.push_back(player->userId);
        }
        RemovePlayer(seat);
    }
    ReplaceLostMaster();
    if (_room.master != kNoSeat) return;

    // The callback destroys the room, so it must not run from a member.
    auto expire = _expire;
    // With playerTtlMs at 60000 but emptyRoomTtlMs at 0, the room still goes with its last active
    // member. Nothing of the room may be touched once expire has run.
    if (_options.emptyRoomTtlMs <= 0 || _isClosed) return expire();
    _expiry = _scheduler.After(ToSeconds(_options.emptyRoomTtlMs), std::move(expire));
}

bool RelayRoom::HasLeft(const std::string& userId) const {
    return std::ranges::find(_leavers, userId) != _leavers.end() &&
           std::ranges::find(_room.players, userId, &relay::Player::userId) == _room.players.end();
}

void RelayRoom::DismissMembers() {
    for (const relay::Player& player : _room.players) {
        // Unseating first keeps Dismiss from calling Leave, which would change the player list
        // under this loop.
        if (RelayPeer* peer = Unseat(player.seat)) peer->Dismiss(relay::DisconnectCause::SeatTakenOver);
    }
}

relay::Player& RelayRoom::AddPlayer(const RelayPeer& peer) {
    // Seat numbers only rise, so none passes to a second player and the creator in an object's id
    // stays unambiguous.
    return _room.players.emplace_back(relay::Player{.seat = ++_lastSeat, .userId = peer.UserId()});
}

void RelayRoom::Admit(RelayPeer& peer, relay::Player& player, bool isCreator) {
    Place& place = _places[player.seat];
    _scheduler.Cancel(place.expiry);
    _scheduler.Cancel(_expiry);
    place.peer = &peer;
    peer.SetRoom(this, player.seat);
    if (_room.master == kNoSeat) _room.master = player.seat;

    // The state must come before the spawns that build on it, and the master is set above so that
    // the state names it. The others need no notice of that, since the room lacks a master only
    // while nobody is active.
    peer.Send(wire::RoomEntered{_room, player.seat, place.lastSerial, isCreator});
    for (const HeldObject& object : _objects) peer.Send(object.spawn);
    Broadcast(wire::PlayerEntered{player}, player.seat);
}

RelayPeer* RelayRoom::Unseat(Seat seat) {
    RelayPeer* peer = std::exchange(_places.at(seat).peer, nullptr);
    if (peer) peer->SetRoom(nullptr, kNoSeat);
    return peer;
}

void RelayRoom::Deactivate(Seat seat) {
    _room.FindPlayer(seat)->isInactive = true;
    Broadcast(wire::PlayerLeft{seat, true});
    // An unlimited seat gets no timer and waits as long as the room lasts. Otherwise Admit cancels
    // the timer if the player returns in time.
    if (_options.playerTtlMs == relay::kUnlimitedTtl) return;
    _places.at(seat).expiry =
        _scheduler.After(ToSeconds(_options.playerTtlMs), [this, seat] { RemovePlayer(seat); });
}

void RelayRoom::RemovePlayer(Seat seat) {
    std::erase_if(_room.players, [seat](const relay::Player& player) { return player.seat == seat; });
    if (const auto place = _places.find(seat); place != _places.end()) {
        for (auto& [key, charge] : place->second.properties) Free(charge);
        _places.erase(place);
    }
    Broadcast(wire::PlayerLeft{seat, false});
}

// A room is without a master exactly while it has no active member.
void RelayRoom::ReplaceLostMaster() {
    const relay::Player* master = _room.FindPlayer(_room.master);
    if (master && !master->isInactive) return;
    // Players stand in the order they were seated, so the active one seated longest inherits. With
    // seat 1 away and seats 2 and 3 active, 2 becomes master.
    const auto heir = std::ranges::find(_room.players, false, &relay::Player::isInactive);
    _room.master = heir == _room.players.end() ? kNoSeat : heir->seat;
    Broadcast(wire::MasterChanged{_room.master});
}

void RelayRoom::Broadcast(const wire::Message& message, Seat except) {
    for (const auto& [seat, place] : _places) {
        if (place.peer && seat != except) place.peer->Send(message);
    }
}

std::vector<RelayRoom::HeldObject>::iterator RelayRoom::FindOwned(Seat owner, relay::ViewId id) {
    return std::ranges::find_if(_objects, [&](const HeldObject& object) {
        // A room object belongs to whoever is master now. If seat 1 made it and then handed the
        // role to seat 2, only seat 2 can change or remove it.
        return object.spawn.id == id && owner == (object.spawn.isRoomObject ? _room.master : id.creator);
    });
}

const std::string& RelayRoom::UserOf(Seat seat) const {
    return _room.FindPlayer(seat)->userId;
}

bool RelayRoom::Affords(const std::string& userId, std::size_t added, std::size_t freed,
                        std::size_t freedOfUser) const {
    // The user and the room are credited differently. Replacing another user's 100 bytes with 150
    // costs this user the full 150, but the room only 50.
    return _quota.Admits(userId, added, freedOfUser) &&
           (added <= freed || _heldBytes + (added - freed) <= kMaxRoomHeldBytes);
}

void RelayRoom::Take(Charge& charge, const std::string& userId, std::size_t bytes) {
    // The room's own Free comes first, as the quota's Take would give back the old bytes without
    // lowering _heldBytes.
    Free(charge);
    _quota.Take(charge, userId, bytes);
    _heldBytes += bytes;
}

void RelayRoom::Free(Charge& charge) {
    // Must precede the quota's Free, which sets the charge's bytes to 0.
    _heldBytes -= std::min(_heldBytes, charge.bytes);
    _quota.Free(charge);
}

// Each property is charged to whoever set it last.
bool RelayRoom::Merge(relay::Properties& properties, Charges& charges, const relay::Properties& changes,
                      const std::string& userId) {
    // The first pass only sums, so a set that is too large changes nothing at all.
    std::size_t added = 0;
    std::size_t freed = 0;
    std::size_t freedOfUser = 0;
    for (const auto& [key, value] : changes) {
        added += HeldBytes(key, value);
        if (const auto charge = charges.find(key); charge != charges.end()) {
            freed += charge->second.bytes;
            if (charge->second.userId == userId) freedOfUser += charge->second.bytes;
        }
    }
    if (!Affords(userId, added, freed, freedOfUser)) return false;
    for (const auto& [key, value] : changes) Take(charges[key], userId, HeldBytes(key, value));
    relay::Merge(properties, changes);
    return true;
}

std::optional<relay::DisconnectCause> RelayRoom::Receive(Seat sender, wire::Message& message) {
    return std::visit(
        [&](auto& content) -> std::optional<relay::DisconnectCause> {
            // A message type without an Accept overload has no place in a room. The content refers
            // into the message, so what Accept overwrites, such as the sender, is what Broadcast
            // sends.
            if constexpr (requires { Accept(sender, content); }) {
                const Verdict verdict = Accept(sender, content);
                if (verdict == Verdict::OverLimit) return relay::DisconnectCause::OverLimit;
                if (verdict == Verdict::Pass) Broadcast(message, sender);
                return std::nullopt;
            } else {
                return relay::DisconnectCause::ProtocolError;
            }
        },
        message);
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::Event& event) {
    event.sender = sender;
    return Verdict::Pass;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::Call& call) {
    call.sender = sender;
    return Verdict::Pass;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::Spawn& spawn) {
    std::int32_t& lastSerial = _places.at(sender).lastSerial;
    if (spawn.id.serial != lastSerial + 1) return Verdict::Drop;
    const std::size_t bytes = HeldBytes(spawn);
    if (!Affords(UserOf(sender), bytes, 0, 0)) return Verdict::OverLimit;
    // Counted even if the object is dropped just below, because the client has used the number. If
    // 5 were refused uncounted, its next spawn, 6, would not be lastSerial + 1, and nor would any
    // later one.
    ++lastSerial;
    if (spawn.isRoomObject && sender != _room.master) return Verdict::Drop;
    spawn.id.creator = sender;
    Take(_objects.emplace_back(HeldObject{spawn, {}}).charge, UserOf(sender), bytes);
    return Verdict::Pass;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::Despawn& despawn) {
    const auto object = FindOwned(sender, despawn.id);
    if (object == _objects.end()) return Verdict::Drop;
    Free(object->charge);
    _objects.erase(object);
    return Verdict::Pass;
}

// The new data is charged to the sender, who may be a master other than the creator.
RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::ReplaceData& replacement) {
    const auto object = FindOwned(sender, replacement.id);
    if (object == _objects.end()) return Verdict::Drop;
    wire::Spawn replaced = object->spawn;
    replaced.data = std::move(replacement.data);
    const std::size_t bytes = HeldBytes(replaced);
    const Charge& charge = object->charge;
    const std::string& userId = UserOf(sender);
    if (!Affords(userId, bytes, charge.bytes, charge.userId == userId ? charge.bytes : 0))
        return Verdict::OverLimit;
    object->spawn = std::move(replaced);
    Take(object->charge, userId, bytes);
    // The new data is kept for those who enter later and is not passed on to the members already
    // here.
    return Verdict::Drop;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::SetRoomProperties& update) {
    if (!Merge(_room.properties, _propertyCharges, update.changes, UserOf(sender))) return Verdict::OverLimit;
    return Verdict::Pass;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::SetPlayerProperties& update) {
    update.sender = sender;
    if (!Merge(_room.FindPlayer(sender)->properties, _places.at(sender).properties, update.changes,
               UserOf(sender))) {
        return Verdict::OverLimit;
    }
    return Verdict::Pass;
}

// A master that has rejoined loads the room's scene again, which must not reload it for the others.
RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::LoadScene& load) {
    if (sender != _room.master || load.scene == _room.scene) return Verdict::Drop;
    _room.scene = load.scene;
    return Verdict::Pass;
}

RelayRoom::Verdict RelayRoom::Accept(Seat sender, wire::HandOver& handOver) {
    const relay::Player* heir = _room.FindPlayer(handOver.master);
    // The heir must be active, or the room would have a master who is away. The notice of the new
    // master goes out in place of the request, which is dropped.
    if (sender == _room.master && heir && !heir->isInactive) {
        _room.master = heir->seat;
        Broadcast(wire::MasterChanged{_room.master});
    } else {
        // The sender has given the role up already, and must learn who has it.
        _places.at(sender).peer->Send(wire::MasterChanged{_room.master});
    }
    return Verdict::Drop;
}

}  // namespace pipfort::server
