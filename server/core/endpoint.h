// One websocket path that speaks in requests and answers. It checks the client key and the login, and runs
// each operation as one transaction whose answer leaves only after the commit.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/core/session.h"

namespace pipfort::server {

class Accounts;
class Database;
class Gateway;
struct Envelope;
struct Wire;

inline constexpr const char* kAuthPath = "/auth";
inline constexpr const char* kGamePath = "/game";
inline constexpr const char* kRoomPath = "/room";
inline constexpr const char* kServicePath = "/service";

class Endpoint {
public:
    using Operation = std::function<void(Request&)>;

    enum class Login {
        None,        // Every operation is open.
        OnePerUser,  // A second login is "userOnline" until it asks for a logout, which drops the first.
        ManyPerUser,
    };

    struct Setup {
        std::string path;
        const Wire& wire;
        Login login;
        std::string clientKey;
    };

    Endpoint(Setup setup, Gateway& gateway, Database& database, Accounts& accounts);

    // An operation that returns is answered "ok"; it says no by throwing a Refusal.
    void On(const std::string& type, Operation operation);
    // One of the operations that share a type and differ in "actionID", which their answers echo.
    void OnAction(const std::string& type, const std::string& actionId, Operation operation);

    // Runs inside an accepted login, and may add to its answer.
    void OnLogin(Operation operation);
    // Runs once a logged-in session has logged out or closed. It still has its user id then, but
    // Find and IsOnline no longer count it.
    void OnLogout(std::function<void(const Session&)> listener);

    // These three see logged-in sessions only.
    Session* Find(Session::Id id) const;
    Session* FindUser(int userId) const;  // The newest.
    bool IsOnline(int userId) const { return FindUser(userId) != nullptr; }

    // To each of that user's sessions, if any.
    void Push(int userId, std::string_view type, const Record& fields = nullptr);

private:
    friend class Session;

    void Receive(Session& session, std::string_view bytes);
    void Dispatch(const Envelope& envelope, Request& request);
    void Send(Session::Id id, const Envelope& envelope, std::string_view errorCode);
    void LogIn(Request& request);
    void LogOut(Request& request);
    void EndLogin(Session& session);

    Setup _setup;
    Database& _database;
    Accounts& _accounts;
    std::map<std::pair<std::string, std::string>, Operation> _operations;  // By type and action id.
    std::vector<Operation> _loginOperations;
    std::vector<std::function<void(const Session&)>> _logoutListeners;
    std::map<Session::Id, Session*> _sessions;
    std::map<Session::Id, Session*> _loggedIn;
    Session::Id _lastSessionId = 0;
};

}  // namespace pipfort::server
