// Client websockets (ws, and wss with the certificate verified). The sockets live on the network thread;
// everything declared here is called, and calls back, on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pipfort::platform {

// Notices arrive in the order they happened, at the start of a frame and never inside a call on the socket.
// A handler may destroy the socket; no notice follows the destruction.
struct WebSocketHandlers {
    std::function<void()> opened;
    // The last notice. Without an `opened` before it, the connect failed.
    std::function<void()> closed;
    // The payload of one text or binary message.
    std::function<void(std::span<const std::uint8_t> payload)> message;
};

// One connection. Destroying it closes the connection after everything already sent has gone out.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    // True between the `opened` and `closed` notices. Sending on a socket that is not open does nothing.
    virtual bool IsOpen() const = 0;
    virtual void SendText(std::string_view text) = 0;
    virtual void SendBinary(std::span<const std::uint8_t> bytes) = 0;
    virtual void Ping() = 0;
};

// The facility that opens websockets.
class WebSockets {
public:
    virtual ~WebSockets() = default;

    // Starts connecting and returns at once.
    virtual std::unique_ptr<WebSocket> Open(const std::string& url, WebSocketHandlers handlers) = 0;
};

}  // namespace pipfort::platform
