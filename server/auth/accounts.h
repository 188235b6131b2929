// Who is who: accounts, the identities bound to them, their passwords and login tokens. Of each identity
// and secret only a hash is stored.
#pragma once

#include <optional>
#include <string>

namespace pipfort::server {

class Database;
class Scheduler;

// A device, an advertising id or a social login.
struct Identity {
    std::string provider;
    std::string login;
    std::string proof;  // A social login's access token. The other logins are secrets themselves.
};

// The login and password that the server itself issues.
struct Credentials {
    std::string login;
    std::string password;
};

class Accounts {
public:
    Accounts(Database& database, const Scheduler& scheduler);

    int Create();

    // Earlier passwords stay good, since another device may hold one.
    Credentials IssueCredentials(int userId);
    // Returns the user id, or refuses with "noSuchUser" or "wrongPassword".
    int Authenticate(const Credentials& credentials);

    // Earlier tokens stay good until they expire.
    std::string IssueToken(int userId);
    bool CheckToken(int userId, const std::string& token);

    // Does not look at the proof.
    std::optional<int> OwnerOf(const Identity& identity);
    // Returns the user id, or refuses with "noSuchAuth" or, for another proof than was bound, "wrongAuth".
    int Authenticate(const Identity& identity);
    // Takes the identity from any other account, given the same proof.
    void Bind(const Identity& identity, int userId);

private:
    Database& _database;
    const Scheduler& _scheduler;
};

}  // namespace pipfort::server
