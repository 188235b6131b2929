// One realtime room: who sits where, who is master, and what a newcomer must be told. It passes each
// member's messages to the others in the order received, and drops those the sender has no right to. What it
// keeps is charged to whoever sent it, until it goes.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "relay/messages.h"
#include "server/core/scheduler.h"
#include "server/relay/relay_quota.h"

namespace pipfort::server {

class RelayPeer;

class RelayRoom {
public:
    // `expire` is to destroy the room; it is called once the room has been empty for long enough. The room
    // and its first properties are charged to the creator, who must be able to afford them.
    RelayRoom(Scheduler& scheduler, RelayQuota& quota, std::string name, relay::RoomOptions options,
              RelayPeer& creator, std::function<void()> expire);
    ~RelayRoom();
    RelayRoom(const RelayRoom&) = delete;
    RelayRoom& operator=(const RelayRoom&) = delete;

    const relay::Room& State() const { return _room; }
    const std::string& Version() const { return _version; }
    bool Matches(const relay::RoomOptions& expected) const;

    // Both give the code of their refusal, if any.
    std::optional<std::int16_t> Join(RelayPeer& peer);
    std::optional<std::int16_t> Rejoin(RelayPeer& peer);
    // May destroy the room.
    void Leave(relay::Seat seat, bool keepSeat);
    // Whether the user has given up their seat by leaving, and has not come back since.
    bool HasLeft(const std::string& userId) const;

    // Lets nobody in from now on, not even to a kept seat.
    void Close() { _isClosed = true; }
    // Disconnects everybody, for a room that is about to be destroyed.
    void DismissMembers();

    // Why the sender must go: for a message that is not one of a member's, or one that would have the room
    // keep more than it may.
    std::optional<relay::DisconnectCause> Receive(relay::Seat sender, relay::wire::Message& message);

private:
    using Charges = std::map<std::string, Charge, std::less<>>;  // By property.

    struct Place {
        RelayPeer* peer = nullptr;  // Null while the player is inactive.
        std::int32_t lastSerial = 0;
        Scheduler::TimerId expiry = 0;
        Charges properties;
    };

    struct HeldObject {
        relay::wire::Spawn spawn;
        Charge charge;
    };

    relay::Player& AddPlayer(const RelayPeer& peer);
    void Admit(RelayPeer& peer, relay::Player& player, bool isCreator);
    RelayPeer* Unseat(relay::Seat seat);
    void Deactivate(relay::Seat seat);
    void RemovePlayer(relay::Seat seat);
    void ReplaceLostMaster();
    void Broadcast(const relay::wire::Message& message, relay::Seat except = relay::kNoSeat);
    std::vector<HeldObject>::iterator FindOwned(relay::Seat owner, relay::ViewId id);
    const std::string& UserOf(relay::Seat seat) const;

    // Whether the user may have `added` bytes kept while `freed` go, `freedOfUser` of them the user's own.
    bool Affords(const std::string& userId, std::size_t added, std::size_t freed,
                 std::size_t freedOfUser) const;
    void Take(Charge& charge, const std::string& userId, std::size_t bytes);
    void Free(Charge& charge);
    // False, with nothing merged, when the sender cannot afford the changes.
    bool Merge(relay::Properties& properties, Charges& charges, const relay::Properties& changes,
               const std::string& userId);

    // What becomes of a member's message.
    enum class Verdict { Pass, Drop, OverLimit };
    Verdict Accept(relay::Seat sender, relay::wire::Event& event);
    Verdict Accept(relay::Seat sender, relay::wire::Call& call);
    Verdict Accept(relay::Seat sender, relay::wire::Spawn& spawn);
    Verdict Accept(relay::Seat sender, relay::wire::Despawn& despawn);
    Verdict Accept(relay::Seat sender, relay::wire::ReplaceData& replacement);
    Verdict Accept(relay::Seat sender, relay::wire::SetRoomProperties& update);
    Verdict Accept(relay::Seat sender, relay::wire::SetPlayerProperties& update);
    Verdict Accept(relay::Seat sender, relay::wire::LoadScene& load);
    Verdict Accept(relay::Seat sender, relay::wire::HandOver& handOver);

    Scheduler& _scheduler;
    RelayQuota& _quota;
    relay::RoomOptions _options;
    std::string _version;
    std::function<void()> _expire;
    Scheduler::TimerId _expiry = 0;
    bool _isClosed = false;

    relay::Room _room;
    relay::Seat _lastSeat = relay::kNoSeat;
    std::map<relay::Seat, Place> _places;
    std::vector<HeldObject> _objects;  // The live ones, oldest first.
    std::vector<std::string> _leavers;
    std::size_t _heldBytes = 0;
    Charge _ownCharge;
    Charges _propertyCharges;
};

}  // namespace pipfort::server
