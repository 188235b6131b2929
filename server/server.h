// The local stand-in for every server the client talks to, on one port. It lives on the thread that builds
// it, which must run Qt's event loop, and it owns no timer: time passes only through Tick().
#pragma once

#include <memory>
#include <string>

#include "server/core/traffic.h"
#include "server/server_options.h"

namespace pipfort {
class Clock;
}

namespace pipfort::server {

struct Context;

class Server {
public:
    // Starts listening. Throws std::runtime_error, with one line for the user, on a taken port, an
    // unusable data folder or tables that break a rule.
    Server(ServerOptions options, const Clock& clock);
    ~Server();

    int Port() const;
    std::string Url() const;  // "http://ADDRESS:PORT"

    // Runs the timers that have come due on the clock.
    void Tick();

    // A driver that steps the clock compares these with the client's counts to tell when the wire is quiet.
    Traffic WebSocketTraffic() const;

    Context& GetContext();

private:
    struct Assembly;
    std::unique_ptr<Assembly> _assembly;
};

}  // namespace pipfort::server
