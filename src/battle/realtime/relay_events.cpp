/*
 * Supports the event templates with integer list decoding, an audience check and the actual
 * sending.
 */
#include "battle/realtime/relay_events.h"

#include "battle/realtime/realtime.h"

namespace pipfort::relay_payload {

std::optional<std::vector<int>> ReadIntegers(const relay::Value& value) {
    const auto* elements = value.Get<relay::Array>();
    if (!elements) return std::nullopt;
    std::vector<int> integers;
    for (const relay::Value& element : *elements) {
        const auto integer = element.As<int>();
        // One unsuitable element voids the whole list, so a 1 followed by a text gives nothing,
        // while an empty array gives an empty list.
        if (!integer) return std::nullopt;
        integers.push_back(*integer);
    }
    return integers;
}

bool HasAudience() {
    const relay::Room* room = Realtime().CurrentRoom();
    return room && room->players.size() > 1;
}

void Send(std::uint8_t code, relay::Value payload) {
    Realtime().SendEvent(code, std::move(payload));
}

}  // namespace pipfort::relay_payload
