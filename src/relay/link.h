// The client's end of the wire: the socket, the keep-alive, the estimate of the relay's clock, and the queue
// of what has arrived. However a connection ends, one Goodbye is the last thing in that queue.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "relay/messages.h"

namespace pipfort::platform {
class WebSocket;
class WebSockets;
}  // namespace pipfort::platform

namespace pipfort::relay {

class Link {
public:
    explicit Link(platform::WebSockets& sockets);
    ~Link();

    void Open(const std::string& url, wire::Hello hello);
    // Without a socket: requests get the answers that a relay with nobody else on it would give.
    void OpenOffline(std::string userId);
    // Drops the socket, after flushing it, and everything that has not been taken.
    void Reset();
    // The same, leaving a Goodbye.
    void Close(DisconnectCause cause);

    // What is sent while the socket opens follows the Hello.
    void Send(const wire::Message& message);
    void KeepAlive();

    std::size_t Waiting() const { return _inbox.size(); }
    std::optional<wire::Message> Take();

    ServerTime Now() const;
    int RoundTripMs() const { return _roundTripMs; }

private:
    void OnOpened();
    void OnFrame(std::span<const std::uint8_t> frame);
    void End(DisconnectCause cause);
    void SyncClock(std::int32_t askedAt, ServerTime answer);
    void AnswerOffline(const wire::Message& request);

    platform::WebSockets& _sockets;
    std::unique_ptr<platform::WebSocket> _socket;
    std::optional<std::string> _offlineUserId;
    std::vector<Bytes> _unsent;
    std::deque<wire::Message> _inbox;
    // Nothing is taken before this moment.
    double _quietUntil = 0;

    double _startedAt = 0;
    std::int32_t _helloSentAt = 0;
    bool _isWelcomed = false;
    double _nextPingAt = 0;
    int _unansweredPings = 0;
    std::int32_t _clockOffsetMs = 0;
    int _roundTripMs = 0;
};

}  // namespace pipfort::relay
