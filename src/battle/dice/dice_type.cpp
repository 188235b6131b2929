/*
 * Translates between dice types and their names through one table indexed by the enum's number.
 */
#include "battle/dice/dice_type.h"

#include <algorithm>
#include <array>

namespace pipfort {
namespace {

// The order must follow the enum, as position is the only link between them; the extra entry is
// `none`.
constexpr std::array<std::string_view, kDiceTypeCount + 1> kNames = {
    "none",     "fire",     "earth",     "water", "air",       "electric", "metal",   "poison",    "ice",
    "deadly",   "light",    "piercing",  "laser", "lava",      "energy",   "nuclear", "random",    "resource",
    "critical", "stash",    "teleport",  "mimic", "infect",    "shock",    "vampire", "tornado",   "castling",
    "mechanic", "landmine", "sandswamp", "joker", "butcher",   "killer",   "barrier", "blizzard",  "growth",
    "summon",   "solar",    "assassin",  "gun",   "elemental", "supply",   "portal",  "hurricane", "time"};

}  // namespace

std::string_view DiceTypeName(DiceType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative number turns into a huge index in the cast, so it too falls back to "none".
    return kNames[index < kNames.size() ? index : 0];
}

std::optional<DiceType> ParseDiceType(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    // The text "none" is found and gives DiceType::none; an empty result means an unknown name.
    if (found == kNames.end()) return std::nullopt;
    return static_cast<DiceType>(found - kNames.begin());
}

}  // namespace pipfort
