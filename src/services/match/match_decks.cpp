/*
 * Builds match decks by copying entries out of the dice catalogue, either from a room user's lists
 * or from bare types. Both ways go through AddDie, which appends one die or, for an unknown type,
 * none.
 */
#include "services/match/match_decks.h"

#include <algorithm>
#include <optional>

#include "api/records/match_records.h"
#include "api/tables/dice_rows.h"
#include "engine/base/log.h"
#include "engine/runtime/random.h"

namespace pipfort {
namespace {

void AddDie(std::vector<DiceAttributes>& deck, std::span<const DiceAttributes> catalogue, DiceType type,
            std::optional<int> level = {}) {
    const auto found = std::ranges::find_if(catalogue, [&](const DiceAttributes& die) {
        // Without a level this picks the entry whose level equals its own start level.
        return die.diceType == type && die.towersParams->level == level.value_or(die.startLevel);
    });
    if (found != catalogue.end()) return deck.push_back(*found);
    Log::Error("The catalogue has no die {} of level {}", static_cast<int>(type), level.value_or(0));
    // The second call passes no level, so it cannot recurse again.
    if (level) AddDie(deck, catalogue, type);
}

}  // namespace

std::vector<DiceAttributes> DeckOf(const RoomJoinUser& user, std::span<const DiceAttributes> catalogue) {
    std::vector<DiceAttributes> deck;
    for (std::size_t i = 0; i < user.deck.size(); ++i) {
        // With five types and three levels, the last two dice get no level.
        const auto level = i < user.deckLevels.size() ? std::optional(user.deckLevels[i]) : std::nullopt;
        AddDie(deck, catalogue, static_cast<DiceType>(user.deck[i]), level);
    }
    return deck;
}

std::vector<DiceAttributes> LocalDeck(std::vector<DiceType> types,
                                      std::span<const DiceAttributes> catalogue) {
    if (types.empty())
        types = {DiceType::electric, DiceType::fire, DiceType::ice, DiceType::air, DiceType::metal};
    std::vector<DiceAttributes> deck;
    for (const DiceType type : types) AddDie(deck, catalogue, type);
    // Counts draws, not dice added, so the loop ends even if a drawn type is unknown.
    for (int count = static_cast<int>(deck.size()); count < kDeckSize; ++count) {
        AddDie(deck, catalogue, Random::Pick(types));
    }
    return deck;
}

}  // namespace pipfort
