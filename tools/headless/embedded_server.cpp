#include "tools/headless/embedded_server.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

#include "engine/base/log.h"
#include "platform/network_traffic.h"

namespace pipfort {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWait = 2s;
// Pings are not counted, so the server also gets a turn now and then while all seems quiet.
constexpr int kCallsBetweenServing = 60;

}  // namespace

void EmbeddedServer::CatchUp() {
    _server.Tick();
    if (IsQuiet() && ++_callsSinceServing < kCallsBetweenServing) return;
    _callsSinceServing = 0;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    for (QCoreApplication::processEvents(); !IsQuiet(); QCoreApplication::processEvents()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            _writtenOff = CurrentBacklog();
            Log::Info("The wire did not fall quiet; going on without what is missing");
            return;
        }
        std::this_thread::sleep_for(20us);
    }
}

EmbeddedServer::Backlog EmbeddedServer::CurrentBacklog() const {
    const platform::NetworkTraffic& client = platform::Traffic();
    const server::Traffic served = _server.WebSocketTraffic();
    // Only the messages of sockets that are open at both ends, since what was on its way when one end closed
    // a socket never arrives. While one end alone has closed a socket, the counts of sockets differ.
    const auto remaining = [](std::uint64_t all, std::uint64_t gone) {
        return static_cast<std::int64_t>(all - gone);
    };
    return {client.operationsInFlight,
            client.messagesSent - client.messagesSentOnEnded -
                remaining(served.received, served.receivedOnClosed),
            remaining(served.sent, served.sentOnClosed) -
                (client.messagesReceived - client.messagesReceivedOnEnded),
            client.openSockets - remaining(served.opened, served.closed)};
}

bool EmbeddedServer::IsQuiet() const {
    return std::ranges::equal(CurrentBacklog(), _writtenOff,
                              [](std::int64_t now, std::int64_t lost) { return now == 0 || now == lost; });
}

}  // namespace pipfort
