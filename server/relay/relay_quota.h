// What the relay keeps for its users: the rooms they open, the objects they make and the properties they set.
// Each user, in all rooms together, and each room have a share of memory far beyond what a match needs, so
// that nobody can make the relay hold without bound.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "relay/messages.h"

namespace pipfort::server {

inline constexpr std::size_t kMaxUserHeldBytes = std::size_t{8} << 20;
inline constexpr std::size_t kMaxRoomHeldBytes = std::size_t{16} << 20;

// Bytes kept on behalf of one user.
struct Charge {
    std::string userId;
    std::size_t bytes = 0;
};

class RelayQuota {
public:
    std::size_t HeldBy(const std::string& userId) const;
    // Whether the user may hold `added` bytes more while `freed` of theirs go.
    bool Admits(const std::string& userId, std::size_t added, std::size_t freed = 0) const;

    void Take(Charge& charge, const std::string& userId, std::size_t bytes);
    void Free(Charge& charge);

private:
    std::map<std::string, std::size_t, std::less<>> _held;
};

// Roughly what each takes in memory, overheads included, so that many small things count as well.
std::size_t HeldBytes(const relay::Value& value);
std::size_t HeldBytes(const std::string& key, const relay::Value& value);
std::size_t HeldBytes(const relay::wire::Spawn& spawn);
std::size_t HeldBytes(const std::string& name, const relay::RoomOptions& options);

}  // namespace pipfort::server
