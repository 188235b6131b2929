// One client's connection to an endpoint.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/expando_object.h"
#include "server/core/socket.h"

namespace pipfort::server {

class Endpoint;

class Session final : public SocketHandler {
public:
    using Id = std::uint64_t;

    Session(Endpoint& endpoint, Socket& socket, Id id);
    ~Session() override;

    // Keep this rather than the session: Endpoint::Find tells whether it is still there.
    Id GetId() const { return _id; }
    int UserId() const { return _userId; }  // 0 until the login.

    // Sends the fields with that type and "errorCode" "ok". Inside a transaction the push waits for the
    // commit, and so follows the answer to the running request.
    void Push(std::string_view type, const Record& fields = nullptr);

    std::string UrlOf(std::string_view path) const { return _socket.UrlOf(path); }

private:
    friend class Endpoint;

    void OnMessage(std::string_view bytes) override;
    void OnClosed() override;

    Endpoint& _endpoint;
    Socket& _socket;
    Id _id;
    bool _hasClientKey = false;
    int _userId = 0;
    int _refusedUserId = 0;  // Showed a good token while that user was online elsewhere.
};

}  // namespace pipfort::server
