/*
 * Turns auth requests into calls on Accounts and copies the results into the answers. A request
 * names either a login the server issued or an outside identity, and its provider field decides
 * which check applies. The handlers keep no state of their own, and a failed check throws out of
 * them, so nothing after it runs.
 */
#include "server/auth/auth_operations.h"

#include "server/auth/accounts.h"
#include "server/core/endpoint.h"
#include "server/core/scheduler.h"
#include "server/game/new_player.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

constexpr std::string_view kInternalProvider = "__";
constexpr std::string_view kSocialProvider = "fb";

// Leaves the proof unset, which is enough to ask whether an identity is bound. The internal
// provider is not accepted here.
Identity NamedIdentity(const Request& request) {
    const Identity identity{request.Text("provider"), request.Text("login")};
    Require(
        identity.provider == "dvid" || identity.provider == "adid" || identity.provider == kSocialProvider,
        "noSuchProvider");
    Require(!identity.login.empty(), kParamsWrong);
    return identity;
}

Identity ProvenIdentity(const Request& request) {
    Identity identity = NamedIdentity(request);
    // Only the social provider must bring a proof. For the other two the "auth" field is not read.
    if (identity.provider == kSocialProvider) {
        identity.proof = request.Text("auth");
        Require(!identity.proof.empty(), kParamsWrong);
    }
    return identity;
}

// The request's "name" is the device id, which alone logs in once bound, so it is never read.
void Register(Context& context, Request& request) {
    // The player comes first, because IssueCredentials needs the account's row.
    const int userId = RegisterPlayer(context);
    const Credentials credentials = context.accounts.IssueCredentials(userId);
    request.Answer("id", userId);
    request.Answer("uid", credentials.login);
    request.Answer("password", credentials.password);
}

// Not a conditional expression: GCC 12 destroys a half-built aggregate twice when a field throws inside one.
int AuthenticatedUser(Accounts& accounts, const Request& request) {
    if (request.Text("provider") != kInternalProvider) return accounts.Authenticate(ProvenIdentity(request));
    return accounts.Authenticate(Credentials{request.Text("login"), request.Text("auth")});
}

void LogIn(Context& context, Request& request) {
    Accounts& accounts = context.accounts;
    const int userId = AuthenticatedUser(accounts, request);
    request.Answer("id", userId);
    request.Answer("token", accounts.IssueToken(userId));

    // The field is optional, so its presence is tested before its value. The login in the answer
    // is the account's old one; only the password is new.
    if (request.Has("resetInternalAuth") && request.Flag("resetInternalAuth")) {
        const Credentials credentials = accounts.IssueCredentials(userId);
        request.Answer("internalUID", credentials.login);
        request.Answer("internalPassword", credentials.password);
    }
}

void Bind(Context& context, Request& request) {
    // The caller proves the account by its internal login before the identity is looked at, so the
    // identity can only be bound to an account whose password the caller holds.
    const int userId =
        context.accounts.Authenticate(Credentials{request.Text("loginInt"), request.Text("authInt")});
    context.accounts.Bind(ProvenIdentity(request), userId);
}

void CheckExists(Context& context, Request& request) {
    const std::optional<int> owner = context.accounts.OwnerOf(NamedIdentity(request));
    Require(owner.has_value(), "noSuchAuth");
    // False when the request gives no id, so a client without an account can ask too.
    request.Answer("isSame", request.Has("id") && request.Int("id") == *owner);
    request.Answer("name", context.players.Load(*owner).name);
}

}  // namespace

void AddAuthOperations(Endpoint& auth, Context& context) {
    // std::ref makes bind_front hold a reference instead of a copy, so the context must outlive
    // the endpoint.
    auth.On("auth/user.register", std::bind_front(Register, std::ref(context)));
    auth.On("auth/user.login", std::bind_front(LogIn, std::ref(context)));
    auth.On("auth/user.bind", std::bind_front(Bind, std::ref(context)));
    auth.On("auth/user.exists", std::bind_front(CheckExists, std::ref(context)));
}

int RegisterPlayer(Context& context) {
    Player player;
    // One transaction for both steps, so that no account is left without its saved player.
    context.database.Transact([&] {
        player = NewPlayer(context.accounts.Create(), context.tables, context.scheduler.UnixTime());
        context.players.Save(player);
    });
    return player.id;
}

}  // namespace pipfort::server
