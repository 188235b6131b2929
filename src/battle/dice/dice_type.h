// The dice types. The numbers are the ids of the tables and the wire; the names are JSON keys and art names.
#pragma once

#include <optional>
#include <string_view>

namespace pipfort {

enum class DiceType {
    none = 0,
    fire = 1,
    earth = 2,
    water = 3,
    air = 4,
    electric = 5,
    metal = 6,
    poison = 7,
    ice = 8,
    deadly = 9,
    light = 10,
    piercing = 11,
    laser = 12,
    lava = 13,
    energy = 14,
    nuclear = 15,
    random = 16,
    resource = 17,
    critical = 18,
    stash = 19,
    teleport = 20,
    mimic = 21,
    infect = 22,
    shock = 23,
    vampire = 24,
    tornado = 25,
    castling = 26,
    mechanic = 27,
    landmine = 28,
    sandswamp = 29,
    joker = 30,
    butcher = 31,
    killer = 32,
    barrier = 33,
    blizzard = 34,
    growth = 35,
    summon = 36,
    solar = 37,
    assassin = 38,
    gun = 39,
    elemental = 40,
    supply = 41,
    portal = 42,
    hurricane = 43,
    time = 44,
};

inline constexpr int kDiceTypeCount = 44;  // Not counting `none`.

// "none" for a number that is no dice type.
std::string_view DiceTypeName(DiceType type);
std::optional<DiceType> ParseDiceType(std::string_view name);

}  // namespace pipfort
