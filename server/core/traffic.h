// Running totals over all of a server's websockets.
#pragma once

#include <cstdint>

namespace pipfort::server {

struct Traffic {
    std::uint64_t opened = 0;
    std::uint64_t closed = 0;
    std::uint64_t received = 0;  // Text and binary messages, counted once handled; pings are not messages.
    std::uint64_t sent = 0;
    // Of received and sent, those of websockets that have closed since. What was on its way when one end
    // closed a socket never arrives.
    std::uint64_t receivedOnClosed = 0;
    std::uint64_t sentOnClosed = 0;

    bool operator==(const Traffic&) const = default;
};

}  // namespace pipfort::server
