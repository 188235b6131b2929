// The rows that describe the dice: their types, their stats at each level and the price of a power-up.
#pragma once

#include <string>

#include "api/tables/table_row.h"

namespace pipfort {

// clang-format off
// The id is the dice type.
struct ParloTableTowersTypesItem : TableRow<ParloTableTowersTypesItem> {
    PIPFORT_FIELDS(
        (std::string, stringID),
        (std::string, name),
        (int, rarity),  // 1 common, 2 rare, 3 unique, 4 legendary.
        (std::string, aim),  // "none", "first", "random" or "maxhp".
        (int, weight),
        (std::string, effect1Format),  // "time", "percent", or else a plain number.
        (std::string, effect2Format),
        (int, startLevel),
        (std::string, effect1Icon),
        (std::string, effect2Icon),
        (int, sortID))
};

// One dice type at one level. A "Powerup" column is added to its "Base" for each power-up level above 1.
struct ParloTableTowersParamsItem : TableRow<ParloTableTowersParamsItem> {
    PIPFORT_FIELDS(
        (int, towerID),
        (int, level),
        (float, attackBase),
        (float, attackPowerup),
        (float, speedBase),  // Seconds between shots.
        (float, speedPowerup),
        (float, effect1Base),
        (float, effect1Powerup),
        (float, effect2Base),
        (float, effect2Powerup),
        (float, bulletSpeed),
        (int, levelupCards),  // Cards needed to leave this level.
        (int, levelupPrice),
        (int, levelTotalCards),
        (float, effect3),
        (float, effect4),
        (float, effect5),
        (float, effect6),
        (int, levelupCrit),  // Percent of critical damage that the upgrade adds.
        (int, levelTotalCrit))
};

// The id is the power-up level that is being left.
struct ParloTableTowersPowerupItem : TableRow<ParloTableTowersPowerupItem> {
    PIPFORT_FIELDS(
        (int, price))
};
// clang-format on

}  // namespace pipfort
