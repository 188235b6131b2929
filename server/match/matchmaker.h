// The queue. It pairs the waiting players of one mode and one game id, and gives a lone player the bot.
#pragma once

#include <functional>
#include <vector>

#include "server/core/scheduler.h"
#include "server/match/match.h"

namespace pipfort::server {

struct Context;
class Invitations;
class MatchRooms;
class Request;

class Matchmaker {
public:
    Matchmaker(Context& context, MatchRooms& rooms, Invitations& invitations);

private:
    struct Entry {
        int userId = 0;
        int gameId = 0;  // Of an invitation; 0 for a quick game.
        bool isPvp = false;
        bool isBoosted = false;
        Scheduler::TimerId timer = 0;
    };

    void Add(Request& request);
    void Wait(Entry entry);
    void Remove(int userId);
    void Expel(int gameId);
    void Start(const Entry& first, Side second);
    Side SideOf(const Entry& entry) const;

    Context& _context;
    MatchRooms& _rooms;
    Invitations& _invitations;
    std::vector<Entry> _queue;
};

}  // namespace pipfort::server
