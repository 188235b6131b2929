/*
 * Keeps accounts and the ways into them in four SQL tables, tied together by the integer user id.
 * Outside logins, proofs, passwords and tokens are hashed before they are stored or looked up, so
 * a check compares hashes, while the login the server issues stays readable because it is handed
 * out again. Failed logins leave through Require with a code, whereas CheckToken and OwnerOf
 * report failure in their result.
 */
#include "server/auth/accounts.h"

#include "server/auth/secrets.h"
#include "server/core/refusal.h"
#include "server/core/scheduler.h"
#include "server/storage/database.h"

namespace pipfort::server {
namespace {

// In seconds, 86400, since it is added to a Unix time.
constexpr int kTokenLifetime = 24 * 60 * 60;

// A device asks for a new password at every start.
constexpr int kPasswordsKept = 32;

// The callers read the columns by position: 0 is the user id, 1 the hash of the proof. The primary
// key allows at most one row.
std::optional<Database::Row> FindIdentity(Database& database, const Identity& identity) {
    return database.QueryOne(
        "SELECT user_id, proof_hash FROM identities WHERE provider = ? AND login_hash = ?",
        {identity.provider, HashSecret(identity.login)});
}

}  // namespace

Accounts::Accounts(Database& database, const Scheduler& scheduler)
    : _database(database), _scheduler(scheduler) {
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, login TEXT NOT NULL "
        "UNIQUE)");
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS passwords (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, "
        "hash TEXT NOT NULL, UNIQUE (user_id, hash))");
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS tokens (hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL, "
        "expires_at INTEGER NOT NULL)");
    _database.Execute(
        "CREATE TABLE IF NOT EXISTS identities (provider TEXT NOT NULL, login_hash TEXT NOT NULL, "
        "proof_hash TEXT NOT NULL, user_id INTEGER NOT NULL, PRIMARY KEY (provider, login_hash))");
}

int Accounts::Create() {
    return _database.Insert("INSERT INTO accounts (login) VALUES (?)", {NewSecret()});
}

Credentials Accounts::IssueCredentials(int userId) {
    // The account must exist already: value() throws for an unknown user id.
    const auto account = _database.QueryOne("SELECT login FROM accounts WHERE id = ?", {userId});
    const Credentials credentials{account.value().Text(0), NewSecret()};
    _database.Execute("INSERT INTO passwords (user_id, hash) VALUES (?, ?)",
                      {userId, HashSecret(credentials.password)});
    // The offset skips the user's 32 newest rows, and LIMIT -1 sets no bound on the rest. With a
    // 33rd password, just the oldest goes.
    _database.Execute(
        "DELETE FROM passwords WHERE id IN "
        "(SELECT id FROM passwords WHERE user_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {userId, kPasswordsKept});
    return credentials;
}

int Accounts::Authenticate(const Credentials& credentials) {
    // The two codes must differ: on "noSuchUser" a client gives its account up and registers anew.
    const auto account = _database.QueryOne("SELECT id FROM accounts WHERE login = ?", {credentials.login});
    Require(account.has_value(), "noSuchUser");
    const auto password = _database.QueryOne("SELECT 1 FROM passwords WHERE user_id = ? AND hash = ?",
                                             {account->Int(0), HashSecret(credentials.password)});
    Require(password.has_value(), "wrongPassword");
    return account->Int(0);
}

std::string Accounts::IssueToken(int userId) {
    const std::int64_t now = _scheduler.UnixTime();
    const std::string token = NewSecret();
    // Clears the expired tokens of all users. A token is dead at the very second of expires_at,
    // here as in CheckToken.
    _database.Execute("DELETE FROM tokens WHERE expires_at <= ?", {now});
    _database.Execute("INSERT INTO tokens VALUES (?, ?, ?)",
                      {HashSecret(token), userId, now + kTokenLifetime});
    return token;
}

// The token must belong to this user, so another user's valid token fails. Checking does not use
// it up.
bool Accounts::CheckToken(int userId, const std::string& token) {
    const auto row =
        _database.QueryOne("SELECT 1 FROM tokens WHERE hash = ? AND user_id = ? AND expires_at > ?",
                           {HashSecret(token), userId, _scheduler.UnixTime()});
    return row.has_value();
}

std::optional<int> Accounts::OwnerOf(const Identity& identity) {
    const auto row = FindIdentity(_database, identity);
    if (!row) return std::nullopt;
    return row->Int(0);
}

int Accounts::Authenticate(const Identity& identity) {
    const auto row = FindIdentity(_database, identity);
    Require(row.has_value(), "noSuchAuth");
    Require(row->Text(1) == HashSecret(identity.proof), "wrongAuth");
    return row->Int(0);
}

void Accounts::Bind(const Identity& identity, int userId) {
    // An identity that is already bound must prove itself first, and a wrong proof throws before
    // the row is touched. REPLACE then overwrites the row with the same provider and login hash:
    // an identity bound to user 7 and now to 9 leads only to 9.
    if (OwnerOf(identity)) Authenticate(identity);
    _database.Execute("REPLACE INTO identities VALUES (?, ?, ?, ?)",
                      {identity.provider, HashSecret(identity.login), HashSecret(identity.proof), userId});
}

}  // namespace pipfort::server
