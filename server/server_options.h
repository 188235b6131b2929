// How one local server is set up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pipfort::server {

struct ServerOptions {
    std::string dataDirectory;    // Holds the database; created when missing.
    std::string tablesDirectory;  // Empty: the tables that ship beside the program.
    std::string listenAddress = "127.0.0.1";
    int port = 0;  // 0 picks a free one.
    std::string clientKey = "client-pipfortLocal";
    std::vector<int> moderators;        // User ids that may mute in the chat.
    bool clientsDisabled = false;       // Tells every client that it is out of date.
    std::optional<int> spellPoints;     // What a match starts with, in place of the usual.
    std::optional<std::uint32_t> seed;  // For chests, offers and bots. Secrets never come from it.
};

}  // namespace pipfort::server
