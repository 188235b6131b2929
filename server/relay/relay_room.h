// One realtime room: who sits where, who is master, and what a newcomer must be told. It passes each
// member's messages to the others in the order received, and drops those the sender has no right to.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "relay/messages.h"
#include "server/core/scheduler.h"

namespace pipfort::server {

class RelayPeer;

class RelayRoom {
public:
    // `expire` is to destroy the room; it is called once the room has been empty for long enough.
    RelayRoom(Scheduler& scheduler, std::string name, relay::RoomOptions options, RelayPeer& creator,
              std::function<void()> expire);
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

    // False for a message that is not one of a member's.
    bool Receive(relay::Seat sender, relay::wire::Message& message);

private:
    struct Place {
        RelayPeer* peer = nullptr;  // Null while the player is inactive.
        std::int32_t lastSerial = 0;
        Scheduler::TimerId expiry = 0;
    };

    relay::Player& AddPlayer(const RelayPeer& peer);
    void Admit(RelayPeer& peer, relay::Player& player, bool isCreator);
    RelayPeer* Unseat(relay::Seat seat);
    void Deactivate(relay::Seat seat);
    void RemovePlayer(relay::Seat seat);
    void ReplaceLostMaster();
    void Broadcast(const relay::wire::Message& message, relay::Seat except = relay::kNoSeat);
    std::vector<relay::wire::Spawn>::iterator FindOwned(relay::Seat owner, relay::ViewId id);

    // Each returns whether the message goes on to the other members.
    bool Accept(relay::Seat sender, relay::wire::Event& event);
    bool Accept(relay::Seat sender, relay::wire::Call& call);
    bool Accept(relay::Seat sender, relay::wire::Spawn& spawn);
    bool Accept(relay::Seat sender, relay::wire::Despawn& despawn);
    bool Accept(relay::Seat sender, relay::wire::ReplaceData& replacement);
    bool Accept(relay::Seat sender, relay::wire::SetRoomProperties& update);
    bool Accept(relay::Seat sender, relay::wire::SetPlayerProperties& update);
    bool Accept(relay::Seat sender, relay::wire::LoadScene& load);
    bool Accept(relay::Seat sender, relay::wire::HandOver& handOver);

    Scheduler& _scheduler;
    relay::RoomOptions _options;
    std::string _version;
    std::function<void()> _expire;
    Scheduler::TimerId _expiry = 0;
    bool _isClosed = false;

    relay::Room _room;
    relay::Seat _lastSeat = relay::kNoSeat;
    std::map<relay::Seat, Place> _places;
    std::vector<relay::wire::Spawn> _objects;  // The live ones, oldest first.
    std::vector<std::string> _leavers;
};

}  // namespace pipfort::server
