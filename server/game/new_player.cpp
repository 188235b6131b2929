/*
 * Builds the first state of a player in memory: money, one of each starting dice, filled decks and
 * allowances counted from the given time. It returns the player without saving it.
 */
#include "server/game/new_player.h"

#include <fmt/format.h>

#include "server/game/allowances.h"
#include "server/game/belongings.h"
#include "server/game/variables.h"

namespace pipfort::server {
namespace {

constexpr int kStartingCoins = 500;
constexpr int kStartingGems = 60;

// Fire, earth, water, air and electric.
constexpr std::array<int, kDeckSize> kStartingDice{1, 2, 3, 4, 5};

}  // namespace

Player NewPlayer(int userId, const Tables& tables, std::int64_t now) {
    Player player{
        .id = userId,
        .name = fmt::format("User{}", userId),
        .registeredAt = now,
        .softMoney = kStartingCoins,
        .hardMoney = kStartingGems,
        .criticalDamage = variables::kBaseCriticalDamage,
    };
    // A count of 0 adds the dice at its start level with no extra cards.
    for (const int diceType : kStartingDice) GiveCards(player, tables, diceType, 0);
    // Every deck starts out the same, and holds only dice given just above.
    player.decks.fill(Deck(kStartingDice.begin(), kStartingDice.end()));
    RefillAllowances(player, now);
    return player;
}

}  // namespace pipfort::server
