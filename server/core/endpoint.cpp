/*
 * Takes messages from sockets to operations and brings the answers back. Receive decodes a message
 * and opens a transaction, in which Dispatch checks the client key and the login and then runs the
 * operation registered for the type and action id. A login counts once its session is in
 * _loggedIn, the map that Find, FindUser and Push search. LogIn and LogOut are operations like the
 * others and share EndLogin to undo an earlier login.
 */
#include "server/core/endpoint.h"

#include "engine/base/log.h"
#include "server/auth/accounts.h"
#include "server/core/gateway.h"
#include "server/core/wire.h"
#include "server/storage/database.h"

namespace pipfort::server {
namespace {

constexpr const char* kLogin = "user.login";
constexpr const char* kLogout = "kit/user.logout";

}  // namespace

Endpoint::Endpoint(Setup setup, Gateway& gateway, Database& database, Accounts& accounts)
    : _setup(std::move(setup)), _database(database), _accounts(accounts) {
    gateway.Accept(_setup.path, [this](Socket& socket) {
        // Ids start at 1 and grow with each connection; FindUser depends on that order.
        return std::make_unique<Session>(*this, socket, ++_lastSessionId);
    });
    On("kit/user.ping", [](Request&) {});
    if (_setup.login == Login::None) return;
    On(kLogin, [this](Request& request) { LogIn(request); });
    On(kLogout, [this](Request& request) { LogOut(request); });
}

void Endpoint::On(const std::string& type, Operation operation) {
    OnAction(type, "", std::move(operation));
}

void Endpoint::OnAction(const std::string& type, const std::string& actionId, Operation operation) {
    // Registering the same pair again replaces the earlier operation.
    _operations[{type, actionId}] = std::move(operation);
}

void Endpoint::OnLogin(Operation operation) {
    _loginOperations.push_back(std::move(operation));
}

void Endpoint::OnLogout(std::function<void(const Session&)> listener) {
    _logoutListeners.push_back(std::move(listener));
}

Session* Endpoint::Find(Session::Id id) const {
    const auto found = _loggedIn.find(id);
    return found == _loggedIn.end() ? nullptr : found->second;
}

Session* Endpoint::FindUser(int userId) const {
    Session* newest = nullptr;
    for (const auto& [id, session] : _loggedIn) {
        // The map runs in ascending id, so the last match wins: of sessions 3 and 8, it is 8.
        if (session->UserId() == userId) newest = session;
    }
    return newest;
}

void Endpoint::Push(int userId, std::string_view type, const Record& fields) {
    for (const auto& [id, session] : _loggedIn) {
        if (session->UserId() == userId) session->Push(type, fields);
    }
}

void Endpoint::Receive(Session& session, std::string_view bytes) {
    const std::optional<Envelope> envelope = _setup.wire.decode(bytes);
    if (!envelope) {
        // Without an envelope there is no type or request id to repeat, so the answer has a type
        // of its own.
        Send(session._id, {.type = "error", .fields = MakeRecord()}, "malformedRequest");
        return;
    }

    Request request(session, envelope->fields);
    // Holds references to locals of Receive, so it must run before Receive returns.
    const auto answer = [&](const Record& fields, std::string_view errorCode) {
        Send(session._id, {envelope->type, envelope->requestId, fields}, errorCode);
    };
    try {
        _database.Transact([&] {
            // Queued first, so that the answer goes out ahead of the operation's pushes.
            _database.AfterCommit([&] { answer(request.Answered(), kOk); });
            Dispatch(*envelope, request);
        });
    } catch (const Refusal& refusal) {
        // Sends the echoed fields alone, so whatever the operation had already put in its answer
        // is dropped.
        answer(request.Echoed(), refusal.what());
    } catch (const std::exception& failure) {
        Log::Exception(failure, "a request on " + _setup.path);
        answer(request.Echoed(), "serverError");
    }
}

void Endpoint::Dispatch(const Envelope& envelope, Request& request) {
    Session& session = request.From();
    // Comes before the first check, so that a refusal carries the action id too.
    request.Echo("actionID");

    // One right key is enough for the whole session; later requests may leave it out.
    session._hasClientKey |= envelope.fields->Get(_setup.wire.clientKeyField) == Value(_setup.clientKey);
    Require(session._hasClientKey, "wrongClientKey");

    // Logout is open as well, because a session refused with "userOnline" is not logged in yet
    // must be able to ask for it.
    const bool isOpen = _setup.login == Login::None || envelope.type == kLogin || envelope.type == kLogout;
    Require(isOpen || Find(session._id), "notLoggedIn");

    const auto operation = _operations.find({envelope.type, request.Echoed()->SafeGetString("actionID")});
    Require(operation != _operations.end(), "unknownRequest");
    operation->second(request);
}

void Endpoint::Send(Session::Id id, const Envelope& envelope, std::string_view errorCode) {
    // Looked up by id instead of held by pointer; an answer to a session that is gone is dropped.
    const auto session = _sessions.find(id);
    if (session != _sessions.end())
        session->second->_socket.Send(_setup.wire.encode(envelope, errorCode, id));
}

void Endpoint::LogIn(Request& request) {
    Session& session = request.From();
    const int userId = request.Int("id");
    Require(_accounts.CheckToken(userId, request.Text("token")), "wrongToken");

    const Session* other = FindUser(userId);
    if (_setup.login == Login::OnePerUser && other && other != &session) {
        // If session 3 holds user 7, session 5 is refused and remembers 7. Its logout then ends
        // and closes session 3, and its next login can succeed.
        session._refusedUserId = userId;
        throw Refusal("userOnline");
    }

    // Must come before the new user id is set, since it tells the listeners about the old login
    // and then clears the id.
    EndLogin(session);
    session._userId = userId;
    // Waits for the commit, so a login operation that throws leaves the session logged out.
    _database.AfterCommit([this, &session] { _loggedIn[session._id] = &session; });
    request.Answer("id", userId);
    for (const Operation& operation : _loginOperations) operation(request);
}

void Endpoint::LogOut(Request& request) {
    Session& session = request.From();
    // The exchange forgets the refused user, so one refusal permits one such logout.
    if (Session* other = FindUser(std::exchange(session._refusedUserId, 0))) {
        EndLogin(*other);
        other->_socket.Close();
    }
    EndLogin(session);
}

void Endpoint::EndLogin(Session& session) {
    // Stops here for a session that is not logged in, so the listeners hear of each login's end
    // once.
    if (!_loggedIn.erase(session._id)) return;
    for (const auto& listener : _logoutListeners) listener(session);
    session._userId = 0;
}

}  // namespace pipfort::server
