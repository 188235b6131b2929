/*
 * Ties a socket to its endpoint: a session enters itself in the endpoint's table when built and
 * leaves it when destroyed, while messages and the closing are handed on to the endpoint, which
 * must outlive it.
 */
#include "server/core/session.h"

#include "server/core/endpoint.h"
#include "server/core/wire.h"
#include "server/storage/database.h"

namespace pipfort::server {

Session::Session(Endpoint& endpoint, Socket& socket, Id id) : _endpoint(endpoint), _socket(socket), _id(id) {
    _endpoint._sessions[_id] = this;
}

Session::~Session() {
    // Done here and not in OnClosed(), which is not called when the server stops.
    _endpoint._sessions.erase(_id);
    _endpoint._loggedIn.erase(_id);
}

void Session::Push(std::string_view type, const Record& fields) {
    const Envelope push{.type = std::string(type), .fields = fields ? fields : MakeRecord()};
    // Captures the id, not the session, which may be gone by the time of the commit.
    _endpoint._database.AfterCommit(
        [&endpoint = _endpoint, id = _id, push] { endpoint.Send(id, push, kOk); });
}

void Session::OnMessage(std::string_view bytes) {
    _endpoint.Receive(*this, bytes);
}

void Session::OnClosed() {
    _endpoint.EndLogin(*this);
}

}  // namespace pipfort::server
