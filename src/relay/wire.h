// The byte form of the relay's messages.
//
// A bool, a byte or an enumeration is one byte; an integer is a zigzag varint; a float or double is its IEEE
// bits, low byte first; a text, list or map is a varint count and then its elements; a Value is a type tag
// and then the value; a record is its fields in order.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "relay/messages.h"

namespace pipfort::relay::wire {

// The largest frame that the relay takes from a client.
inline constexpr std::size_t kMaxFrameBytes = 512 * 1024;

Bytes Encode(const Message& message);

// Nothing unless the frame is exactly one well-formed message. Time and memory stay proportional to its size.
std::optional<Message> Decode(std::span<const std::uint8_t> frame);

}  // namespace pipfort::relay::wire
