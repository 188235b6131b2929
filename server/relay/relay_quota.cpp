/*
 * Counts the bytes held for each user and estimates how much a value, property, object or room
 * takes. Callers ask Admits first and then call Take, which checks no limit itself; the Charge it
 * fills remembers whom to credit when Free is called.
 */
#include "server/relay/relay_quota.h"

namespace pipfort::server {
namespace {

// A map's node, or a room's own records.
constexpr std::size_t kEntryBytes = 64;
constexpr std::size_t kRoomBytes = 1024;

}  // namespace

std::size_t RelayQuota::HeldBy(const std::string& userId) const {
    const auto held = _held.find(userId);
    return held == _held.end() ? 0 : held->second;
}

bool RelayQuota::Admits(const std::string& userId, std::size_t added, std::size_t freed) const {
    // A change that does not grow is admitted even at the limit, and testing that first keeps the
    // unsigned subtraction from wrapping. With 100 bytes added and 40 freed, only 60 count.
    return added <= freed || HeldBy(userId) + (added - freed) <= kMaxUserHeldBytes;
}

void RelayQuota::Take(Charge& charge, const std::string& userId, std::size_t bytes) {
    Free(charge);
    charge = {userId, bytes};
    _held[userId] += bytes;
}

void RelayQuota::Free(Charge& charge) {
    const auto held = _held.find(charge.userId);
    if (held != _held.end()) {
        held->second -= std::min(held->second, charge.bytes);
        if (held->second == 0) _held.erase(held);
    }
    // Zeroed so that a second Free gives nothing back.
    charge.bytes = 0;
}

std::size_t HeldBytes(const relay::Value& value) {
    std::size_t bytes = sizeof(relay::Value);
    if (const auto* text = value.Get<std::string>()) bytes += text->size();
    if (const auto* raw = value.Get<relay::Bytes>()) bytes += raw->size();
    if (const auto* array = value.Get<relay::Array>()) {
        // An array of three numbers thus counts as four values, itself included.
        for (const relay::Value& element : *array) bytes += HeldBytes(element);
    }
    return bytes;
}

std::size_t HeldBytes(const std::string& key, const relay::Value& value) {
    return kEntryBytes + key.size() + HeldBytes(value);
}

std::size_t HeldBytes(const relay::wire::Spawn& spawn) {
    std::size_t bytes = kEntryBytes + sizeof(spawn) + spawn.templateName.size();
    for (const relay::Value& element : spawn.data) bytes += HeldBytes(element);
    return bytes;
}

std::size_t HeldBytes(const std::string& name, const relay::RoomOptions& options) {
    // The properties in the options are left out here, as each is charged on its own.
    std::size_t bytes = kRoomBytes + 2 * name.size();
    for (const std::string& key : options.lobbyProperties) bytes += kEntryBytes + key.size();
    return bytes;
}

}  // namespace pipfort::server
