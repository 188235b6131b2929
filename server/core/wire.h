// The two ways in which requests and answers are written on a socket.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/value.h"

namespace pipfort::server {

struct Envelope {
    std::string type;
    std::optional<int> requestId;  // A push has none.
    Record fields;
};

struct Wire {
    // Nothing for bytes that hold no request.
    std::optional<Envelope> (*decode)(std::string_view bytes);
    std::string (*encode)(const Envelope& envelope, std::string_view errorCode, std::uint64_t connectionId);
    const char* clientKeyField;
};

extern const Wire kSessionWire;  // Haxe text: the auth, game and room sockets.
extern const Wire kServiceWire;  // MessagePack: the service channel.

}  // namespace pipfort::server
