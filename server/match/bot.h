// The opponent for a player whom nobody else joined. The player's own client plays it; the server only
// deals it a deck and a record.
#pragma once

#include "server/match/match.h"

namespace pipfort::server {

class Chance;
struct Tables;

// Near the player's strength, and more often a little weaker after a run of losses.
Profile MakeBot(const Player& player, const Tables& tables, Chance& chance);

}  // namespace pipfort::server
