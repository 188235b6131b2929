/*
 * Owns at most one socket and looks up each callback when its event comes, so callbacks may be set
 * or replaced after Connect.
 */
#include "net/web_socket_wrapper.h"

#include "platform/facility.h"

namespace pipfort {

void WebSocketWrapper::Connect(const std::string& url) {
    Disconnect();
    platform::WebSocketHandlers handlers;
    handlers.opened = [this] { CallIfSet(OnConnectionOpened); };
    handlers.message = [this](ByteSpan payload) { CallIfSet(ProcessMessage, payload); };
    handlers.closed = [this] {
        // Dropped before the callback runs, so that a Connect made there is not undone.
        Disconnect();
        CallIfSet(OnConnectionClosed);
    };
    _socket = platform::Get<platform::WebSockets>().Open(url, std::move(handlers));
}

void WebSocketWrapper::Dispose() {
    // Cleared first, so that nothing raised while the socket goes away reaches the owner.
    OnConnectionOpened = nullptr;
    OnConnectionClosed = nullptr;
    ProcessMessage = nullptr;
    Disconnect();
}

void WebSocketWrapper::SendRequest(std::string_view text) {
    if (_socket) _socket->SendText(text);
}

void WebSocketWrapper::SendRequest(ByteSpan bytes) {
    if (_socket) _socket->SendBinary(bytes);
}

void WebSocketWrapper::Ping() {
    if (_socket) _socket->Ping();
}

}  // namespace pipfort
