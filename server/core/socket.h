// One accepted websocket. It belongs to the gateway and stays valid until its handler has been destroyed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class QWebSocket;

namespace pipfort::server {

struct Traffic;

class Socket {
public:
    Socket(QWebSocket& socket, Traffic& traffic) : _socket(socket), _traffic(traffic) {}

    // Sends one binary message; nothing once the socket is closing.
    void Send(std::string_view bytes);

    // Closes after what was sent. The handler hears OnClosed() later, never from inside this call.
    void Close();

    // The URL of another of this server's websocket paths, by the host name this peer used.
    std::string UrlOf(std::string_view path) const;

    // The messages sent on this socket.
    std::uint64_t Sent() const { return _sent; }

private:
    QWebSocket& _socket;
    Traffic& _traffic;
    std::uint64_t _sent = 0;
};

// Speaks one protocol on one socket.
class SocketHandler {
public:
    virtual ~SocketHandler() = default;

    // A text message arrives as its UTF-8 bytes.
    virtual void OnMessage(std::string_view bytes) = 0;

    // Once, whoever closed the socket; the handler is destroyed right after. When the server itself
    // stops, handlers are destroyed without this call, before any feature is.
    virtual void OnClosed() = 0;
};

}  // namespace pipfort::server
