// The relay of the realtime rooms. It knows nothing of the game: it seats logged-in users in named rooms and
// passes their messages on.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "relay/messages.h"
#include "server/relay/relay_quota.h"

namespace pipfort::server {

struct Context;
class RelayPeer;
class RelayRoom;

inline constexpr const char* kRelayRegion = "local";

class Relay {
public:
    explicit Relay(Context& context);
    ~Relay();

    // Keeps a room name for these users, of whom only the first may set the room up. Anybody who is in a room
    // of that name already is put out.
    void Reserve(const std::string& name, std::vector<std::string> userIds);
    // Ends the reservation. The members may stay, but nobody enters the room any more.
    void Release(const std::string& name);

    const relay::Room* FindRoom(const std::string& name) const;
    // Whether the user has given up their seat in the room by leaving it.
    bool HasLeft(const std::string& name, const std::string& userId) const;

    // Seats the peer, or tells it why not.
    void Enter(RelayPeer& peer, const relay::wire::EnterRoom& request);

private:
    // Each gives the code of its refusal, if any.
    std::optional<std::int16_t> TryEnter(RelayPeer& peer, const relay::wire::EnterRoom& request);
    std::optional<std::int16_t> Create(RelayPeer& peer, const relay::wire::EnterRoom& request);
    std::optional<std::int16_t> JoinRandom(RelayPeer& peer, const relay::RoomOptions& expected);

    RelayRoom* Find(const std::string& name) const;
    bool Admits(const std::string& name, const RelayPeer& peer) const;

    Context& _context;
    RelayQuota _quota;  // Outlives the rooms, which give back what they hold when they go.
    std::map<std::string, std::unique_ptr<RelayRoom>> _rooms;
    std::map<std::string, std::vector<std::string>> _reservations;
};

}  // namespace pipfort::server
