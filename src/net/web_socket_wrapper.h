// One replaceable websocket with three callbacks, shared by the session and the service channel. A callback
// may disconnect or destroy the wrapper.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/bytes.h"
#include "platform/web_socket.h"

namespace pipfort {

class WebSocketWrapper {
public:
    WebSocketWrapper() = default;
    WebSocketWrapper(const WebSocketWrapper&) = delete;
    WebSocketWrapper& operator=(const WebSocketWrapper&) = delete;

    std::function<void()> OnConnectionOpened;
    // Not called for a close that was asked for.
    std::function<void()> OnConnectionClosed;
    std::function<void(ByteSpan payload)> ProcessMessage;

    void Connect(const std::string& url);
    void Disconnect() { _socket.reset(); }
    void Dispose();
    bool Connected() const { return _socket && _socket->IsOpen(); }

    // These do nothing unless the socket is open.
    void SendRequest(std::string_view text);
    void SendRequest(ByteSpan bytes);
    void Ping();

private:
    std::unique_ptr<platform::WebSocket> _socket;
};

// Calls a copy, so that the callback may clear or destroy the original.
template <class Callback, class... Args>
void CallIfSet(Callback callback, const Args&... args) {
    if (callback) callback(args...);
}

}  // namespace pipfort
