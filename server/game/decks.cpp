// Choosing and editing decks, and upgrading dice.
#include <set>

#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

constexpr const char* kNotOwned = "diceNotOwned";

void SetDeck(Context&, Player& player, Request& request) {
    player.deckID = request.IntBetween("deckID", 0, kDeckCount - 1);
}

void ReplaceDeck(Context&, Player& player, Request& request) {
    const Deck deck = request.Ints("deck");
    // The set drops repeats, so both sizes match only for a deck of the right length with no type
    // twice. The deck 1, 2, 3, 4, 4 leaves four types in the set and is refused.
    const std::set<int> types(deck.begin(), deck.end());
    Require(deck.size() == kDeckSize && types.size() == kDeckSize, "wrongDeck");
    for (const int type : types) Require(player.dice.contains(type), kNotOwned);
    player.decks.at(request.IntBetween("deckID", 0, kDeckCount - 1)) = deck;
}

void UpgradeDice(Context& context, Player& player, Request& request) {
    const int type = request.Int("itemID");
    Require(player.dice.contains(type), kNotOwned);
    OwnedDice& owned = player.dice.at(type);
    const DiceTypeRow& row = context.tables.diceTypes.at(type);
    Require(owned.level < row.TopLevel(), "maxLevel");

    // The current level is the index, so the step has to be read before the level goes up. The
    // check above keeps the index below the top level.
    const DiceLevelRow& step = row.levels.at(owned.level);
    Require(owned.cards >= step.levelupCards, "notEnoughCards");
    // Pay can still refuse here, so it comes before the cards are taken and the level is raised.
    Pay(player.softMoney, step.levelupPrice);
    owned.cards -= step.levelupCards;
    ++owned.level;
    // The bonus goes to the player as a whole, not to the dice that was upgraded.
    player.criticalDamage += step.levelupCrit;
    request.Answer("criticalDamage", player.criticalDamage);
}

}  // namespace

void AddDeckOperations(PlayerOperations& operations) {
    operations.OnAction("deck.set", SetDeck);
    operations.OnAction("deck.replace", ReplaceDeck);
    operations.OnAction("deck.upgrade", UpgradeDice);
}

}  // namespace pipfort::server
