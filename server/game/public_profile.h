// How a player appears to others on the leaderboards and in the chat.
#pragma once

#include <string>

namespace pipfort::server {

struct Player;

// JSON text.
std::string PublicProfile(const Player& player);

}  // namespace pipfort::server
