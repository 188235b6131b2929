/*
 * Turns the events of a websocket into those of a session client and decodes its frames into
 * records. The _connected flag is set on opening and cleared by Disconnect, which lets a close be
 * reported either as a lost connection or as one that never opened.
 */
#include "net/session/parlo_web_socket_client.h"

#include "data/session_frame.h"
#include "net/net_log.h"

namespace pipfort {

ParloWebSocketClient::ParloWebSocketClient() {
    _webSocket.OnConnectionOpened = [this] { OnWebSocketConnected(); };
    _webSocket.OnConnectionClosed = [this] { OnWebSocketClose(); };
    _webSocket.ProcessMessage = [this](ByteSpan frame) { ProcessData(frame); };
}

void ParloWebSocketClient::Connect(const std::string& url) {
    Disconnect();
    NetLog::Info("[ParloWebSocketClient] WebSocket Connect to {}", url);
    _webSocket.Connect(url);
}

void ParloWebSocketClient::Disconnect() {
    _connected = false;
    _webSocket.Disconnect();
}

void ParloWebSocketClient::SendRequest(std::string_view text) {
    // Without a connection the text is dropped silently, not queued.
    if (Connected()) _webSocket.SendRequest(text);
}

void ParloWebSocketClient::OnWebSocketConnected() {
    NetLog::Info("[ParloWebSocketClient] OnWebSocketConnected");
    _connected = true;
    CallIfSet(OnConnectionSucceeded);
}

void ParloWebSocketClient::OnWebSocketClose() {
    NetLog::Info("[ParloWebSocketClient] OnWebSocketClose");
    // Read before Disconnect clears the flag; otherwise a close would always be reported as
    // OnConnectionFailed.
    const bool wasConnected = _connected;
    Disconnect();
    CallIfSet(wasConnected ? OnConnectionLost : OnConnectionFailed);
}

void ParloWebSocketClient::ProcessData(ByteSpan frame) {
    const Record message = DecodeSessionFrame(frame);
    // A frame that yields no record is skipped and the connection stays up.
    if (!message) return;
    NetLog::Guard("[ParloWebSocketClient] ProcessData - OnMessageReceived invokation failed: ",
                  [&] { CallIfSet(OnMessageReceived, message); });
}

}  // namespace pipfort
