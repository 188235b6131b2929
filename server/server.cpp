/*
 * Builds the server's parts in one assembly and forwards the public calls to it. Data flows down
 * the declaration order: options, clock and storage first, then the gateway and its endpoints,
 * then the context over them and the features that take the context. Listening begins once all of
 * them exist. After that, due timers run only when the owner calls Tick.
 */
#include "server/server.h"

#include <random>

#include <fmt/format.h>

#include "engine/base/files.h"
#include "server/auth/accounts.h"
#include "server/auth/auth_operations.h"
#include "server/chat/chat.h"
#include "server/context.h"
#include "server/core/chance.h"
#include "server/core/endpoint.h"
#include "server/core/gateway.h"
#include "server/core/scheduler.h"
#include "server/core/wire.h"
#include "server/documents.h"
#include "server/game/operations.h"
#include "server/match/invitations.h"
#include "server/match/match_rooms.h"
#include "server/match/matchmaker.h"
#include "server/relay/relay.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"
#include "server/tables/tables.h"

namespace pipfort::server {

// The server's parts, each built from those above it.
struct Server::Assembly {
    Assembly(ServerOptions serverOptions, const Clock& clock)
        : options(std::move(serverOptions)), scheduler(clock) {
        AddDocuments(context);
        AddAuthOperations(auth, context);
        AddGameOperations(context);
        // Listening comes last, so no request arrives before its operations are added. The result
        // replaces the 0 that the port holds until then.
        port = gateway.Listen(options.listenAddress, options.port);
    }

    // The sockets' handlers point into the parts below, so they go first.
    ~Assembly() { gateway.Stop(); }

    // Called from member initialisers, so the options, database, accounts and gateway it uses must
    // be declared above each endpoint.
    Endpoint MakeEndpoint(const char* path, const Wire& wire, Endpoint::Login login) {
        return Endpoint({path, wire, login, options.clientKey}, gateway, database, accounts);
    }

    // Members are initialised in this order, whatever the constructor lists. Options stay first
    // because later initialisers read the seed and the folders from them.
    ServerOptions options;
    Scheduler scheduler;
    Chance chance{options.seed.value_or(std::random_device()())};
    Tables tables =
        Tables::Load(options.tablesDirectory.empty() ? AssetPath("tables") : options.tablesDirectory);
    Database database{options.dataDirectory};
    Accounts accounts{database, scheduler};
    PlayerStore players{database, tables};

    Gateway gateway{scheduler};
    Endpoint auth = MakeEndpoint(kAuthPath, kSessionWire, Endpoint::Login::None);
    Endpoint game = MakeEndpoint(kGamePath, kSessionWire, Endpoint::Login::OnePerUser);
    Endpoint room = MakeEndpoint(kRoomPath, kSessionWire, Endpoint::Login::ManyPerUser);
    Endpoint service = MakeEndpoint(kServicePath, kServiceWire, Endpoint::Login::ManyPerUser);
    int port = 0;

    Context context{options, tables, scheduler, chance, database, accounts, players, gateway, game, room};
    Chat chat{service, context};
    Relay relay{context};
    MatchRooms matchRooms{context, relay};
    Invitations invitations{context};
    Matchmaker matchmaker{context, matchRooms, invitations};
};

Server::Server(ServerOptions options, const Clock& clock)
    : _assembly(std::make_unique<Assembly>(std::move(options), clock)) {}

// Defaulted here because the unique_ptr can delete an Assembly only where that type is complete.
Server::~Server() = default;

int Server::Port() const {
    return _assembly->port;
}

std::string Server::Url() const {
    const std::string& address = _assembly->options.listenAddress;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + address + "]" : address, Port());
}

void Server::Tick() {
    _assembly->scheduler.RunDue();
}

Traffic Server::WebSocketTraffic() const {
    return _assembly->gateway.WebSocketTraffic();
}

Context& Server::GetContext() {
    return _assembly->context;
}

}  // namespace pipfort::server
