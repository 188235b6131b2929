// What a player starts with.
#pragma once

#include <cstdint>

#include "server/storage/player.h"

namespace pipfort::server {

struct Tables;

Player NewPlayer(int userId, const Tables& tables, std::int64_t now);

}  // namespace pipfort::server
