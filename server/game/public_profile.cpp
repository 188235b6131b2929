/*
 * Writes a player's public fields, with the active deck and its levels, as compact JSON in the
 * order listed. The library's dump throws on text that isn't valid UTF-8, so names must be valid.
 */
#include "server/game/public_profile.h"

#include <nlohmann/json.hpp>

#include "server/storage/player.h"

namespace pipfort::server {

std::string PublicProfile(const Player& player) {
    const nlohmann::ordered_json profile{
        {"id", player.id},
        {"name", player.name},
        {"rating", player.rating},
        {"avatarID", player.avatarID},
        {"avatarURL", player.avatarURL},
        {"criticalDamage", player.criticalDamage},
        {"deck", player.ActiveDeck()},
        {"deckLevels", player.ActiveDeckLevels()},
    };
    return profile.dump();
}

}  // namespace pipfort::server
