// Websockets through Qt WebSockets, on the network thread.
#pragma once

#include <memory>

#include "platform/web_socket.h"

namespace pipfort::platform {

class NetworkThread;

class QtWebSockets : public WebSockets {
public:
    explicit QtWebSockets(std::shared_ptr<NetworkThread> thread) : _thread(std::move(thread)) {}

    std::unique_ptr<WebSocket> Open(const std::string& url, WebSocketHandlers handlers) override;

private:
    std::shared_ptr<NetworkThread> _thread;
};

}  // namespace pipfort::platform
