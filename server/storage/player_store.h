// Loads and saves players. Nothing is cached, so a rolled-back transaction leaves no trace.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "server/storage/player.h"

namespace pipfort::server {

class Database;
struct Tables;

enum class Ranking { Rating, PveWave };

class PlayerStore {
public:
    PlayerStore(Database& database, const Tables& tables);

    std::optional<Player> Find(int userId);
    Player Load(int userId);  // Refuses an unknown id with "userNotFound".

    // Brings ratingLevel and ratingRecord in line with the rating, then stores the player.
    void Save(Player& player);

    // Loads, changes and saves in one transaction. Returns the player as saved.
    Player Update(int userId, const std::function<void(Player&)>& change);

    // Only players who have a score are ranked. Of two equal scores the older account comes first.
    std::vector<Player> Best(Ranking ranking, int count);
    std::optional<int> PlaceOf(Ranking ranking, int userId);

private:
    Database& _database;
    const Tables& _tables;
};

}  // namespace pipfort::server
