// The decks that a match is played with, as entries of the dice catalogue.
#pragma once

#include <span>
#include <vector>

#include "battle/dice/dice_attributes.h"

namespace pipfort {

struct RoomJoinUser;

// A level that is missing or unknown gives the die's start level; an unknown type is left out.
std::vector<DiceAttributes> DeckOf(const RoomJoinUser& user, std::span<const DiceAttributes> catalogue);

// Those types at their start levels, filled up with random draws from them. No types give the training deck.
std::vector<DiceAttributes> LocalDeck(std::vector<DiceType> types, std::span<const DiceAttributes> catalogue);

}  // namespace pipfort
