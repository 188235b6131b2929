// The local server inside the game's own process, on the game's stepped clock.
#pragma once

#include <array>
#include <cstdint>

#include "server/server.h"

namespace pipfort {

class EmbeddedServer {
public:
    EmbeddedServer(const server::ServerOptions& options, const Clock& clock) : _server(options, clock) {}

    server::Server& Get() { return _server; }

    // Runs the server's timers and serves until the wire is quiet, so that game time never outruns a reply.
    void CatchUp();

private:
    // What one side has done and the other has not seen yet, for each kind of traffic.
    using Backlog = std::array<std::int64_t, 4>;

    Backlog CurrentBacklog() const;
    bool IsQuiet() const;

    server::Server _server;
    // What will never arrive, such as a message that was sent into a closing socket.
    Backlog _writtenOff{};
    int _callsSinceServing = 0;
};

}  // namespace pipfort
