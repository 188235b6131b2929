/*
 * Lists the active deck's dice levels in deck order, throwing for unowned types.
 */
#include "server/storage/player.h"

namespace pipfort::server {

std::vector<int> Player::ActiveDeckLevels() const {
    std::vector<int> levels;
    for (const int diceType : ActiveDeck()) levels.push_back(dice.at(diceType).level);
    return levels;
}

}  // namespace pipfort::server
