// What the server's features are built on. Everything here outlives every feature.
#pragma once

namespace pipfort::server {

class Accounts;
class Chance;
class Database;
class Endpoint;
class Gateway;
class PlayerStore;
class Scheduler;
struct ServerOptions;
struct Tables;

struct Context {
    const ServerOptions& options;
    const Tables& tables;
    Scheduler& scheduler;
    Chance& chance;
    Database& database;
    Accounts& accounts;
    PlayerStore& players;
    Gateway& gateway;
    Endpoint& game;  // The players' main connections.
    Endpoint& room;  // The connections they open for one match.
};

}  // namespace pipfort::server
