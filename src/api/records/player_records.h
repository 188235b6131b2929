// What the server keeps about a player, and the game's variables.
#pragma once

#include <string>

#include "api/records/server_record.h"

namespace pipfort {

// clang-format off
// One dice type that the player owns.
struct TowerItem : ServerRecord<TowerItem> {
    PIPFORT_RECORD(TowerItem,
        (int, id),
        (int, itemID),  // The dice type.
        (int, amount),  // Cards held.
        (int, level))
};

struct UserAttribute : ServerRecord<UserAttribute> {
    PIPFORT_RECORD(UserAttribute,
        (std::string, key),
        (Value, val))
};

// One entry of a write of several attributes.
struct UserAttributeSetMulti : ServerRecord<UserAttributeSetMulti> {
    PIPFORT_RECORD(UserAttributeSetMulti,
        (std::string, key),
        (Value, val),
        (std::string, action))
};

struct UserBadge : ServerRecord<UserBadge> {
    PIPFORT_RECORD(UserBadge,
        (int, id),
        (std::string, stringID),
        (int, level),
        (int, count),
        (int, total),
        (float, condValue))
};

struct GameVariable : ServerRecord<GameVariable> {
    PIPFORT_RECORD(GameVariable,
        (std::string, key),
        (Value, val))
};
// clang-format on

}  // namespace pipfort
