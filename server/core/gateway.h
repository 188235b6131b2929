// The server's one port: HTTP documents and websockets, both found by path. It closes a connection that keeps
// quiet for too long on the server's clock: a websocket after about three minutes, though it is pinged before
// and its pong counts, and any other socket within half a minute of its last byte, or of its connection until
// the head of its first request is in.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/core/socket.h"
#include "server/core/traffic.h"

namespace pipfort::server {

class Scheduler;

class Gateway {
public:
    using Acceptor = std::function<std::unique_ptr<SocketHandler>(Socket&)>;
    // Is given the "host:port" by which the client reached the server.
    using Document = std::function<std::string(const std::string& host)>;

    explicit Gateway(Scheduler& scheduler);
    ~Gateway();

    void Accept(const std::string& path, Acceptor acceptor);
    // A path of the form "/folder/" stands for everything below that folder.
    void Serve(const std::string& path, const std::string& contentType, Document document);

    // Returns the port. Throws std::runtime_error when it cannot be had.
    int Listen(const std::string& address, int port);

    // Stops listening and drops every socket without a word, as the end of the process would.
    void Stop();

    const Traffic& WebSocketTraffic() const;

private:
    class Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace pipfort::server
