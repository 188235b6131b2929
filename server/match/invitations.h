// Invitations to a private match. The server passes them between the two players and remembers who may
// queue under each game id.
#pragma once

#include <map>

#include "engine/base/event.h"

namespace pipfort::server {

struct Context;
class Request;

class Invitations {
public:
    explicit Invitations(Context& context);

    bool Admits(int gameId, int userId, bool isPvp) const;
    // The match has started.
    void Consume(int gameId) { _open.erase(gameId); }

    // With the game id. A player may still refuse after accepting, for one when out of keys.
    Event<int> refused;

private:
    struct Invitation {
        int hostId = 0;
        int guestId = 0;
        bool isPvp = false;
    };

    void Invite(Request& request);
    // Tells the host, and returns the game id.
    int Reply(const Request& request, const char* pushType);

    Context& _context;
    std::map<int, Invitation> _open;  // By game id.
    int _lastGameId = 0;
};

}  // namespace pipfort::server
