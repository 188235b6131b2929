// The websocket transport of a session: text frames out, one record per frame in.
#pragma once

#include <string>
#include <string_view>

#include "net/session/parlo_abstract_client.h"
#include "net/web_socket_wrapper.h"

namespace pipfort {

class ParloWebSocketClient : public ParloAbstractClient {
public:
    ParloWebSocketClient();

    void Connect(const std::string& url);
    void Disconnect() override;
    bool Connected() const override { return _connected && WebSocketConnected(); }
    bool WebSocketConnected() const { return _webSocket.Connected(); }
    void SendRequest(std::string_view text);

private:
    void OnWebSocketConnected();
    void OnWebSocketClose();
    void ProcessData(ByteSpan frame);

    WebSocketWrapper _webSocket;
};

}  // namespace pipfort
