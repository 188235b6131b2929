// Everything that matches write to the database: the co-op keys they cost, and their results. Each match
// is opened once and then either settled or called off, each in one transaction.
#pragma once

#include "server/match/match.h"

namespace pipfort::server {

struct Context;

class MatchLedger {
public:
    // Calls off the matches that the server's last run left open.
    explicit MatchLedger(Context& context);

    // Takes the keys of a co-op match and returns a room id that was never used before.
    int Open(const Match& match);

    // Credits the players by the sides' `isWinner` and the wave reached. Returns the match with the sides'
    // profiles brought up to date and their results written.
    Match Settle(Match match);

    // Gives the keys back.
    void CallOff(int roomId);

private:
    Context& _context;
};

}  // namespace pipfort::server
