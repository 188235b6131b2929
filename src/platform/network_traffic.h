// Process-wide counts of the client's network traffic. Set against a server's own counts, they tell when
// nothing is on the wire any more.
#pragma once

#include <atomic>
#include <cstdint>

namespace pipfort::platform {

struct NetworkTraffic {
    // Websocket data messages, counted inside the call that sends them. Pings are not counted.
    std::atomic<std::int64_t> messagesSent = 0;
    // Websocket data messages, counted once they are queued for the main thread (or dropped, when their
    // socket is already closing).
    std::atomic<std::int64_t> messagesReceived = 0;
    // Of the two above, those of sockets that have ended since. What was on its way when one end closed a
    // socket never arrives, so only what is left over is to be set against the other side's counts.
    std::atomic<std::int64_t> messagesSentOnEnded = 0;
    std::atomic<std::int64_t> messagesReceivedOnEnded = 0;
    // Connects, closes and HTTP requests that were asked for and whose outcome is not queued yet.
    std::atomic<int> operationsInFlight = 0;
    // Websockets that have opened and not yet closed.
    std::atomic<int> openSockets = 0;
};

inline NetworkTraffic& Traffic() {
    static NetworkTraffic traffic;
    return traffic;
}

}  // namespace pipfort::platform
