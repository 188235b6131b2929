// The rows that describe the mobs: their types, the waves they come in and the timing of boss skills.
#pragma once

#include <string>

#include "api/tables/table_row.h"

namespace pipfort {

// clang-format off
// Hit points at wave w are pow(hpBase + hpGrow * (w - 1), hpPow).
struct ParloTableEnemiesItem : TableRow<ParloTableEnemiesItem> {
    PIPFORT_FIELDS(
        (int, imageID),  // The mob type is imageID + 1.
        (float, hpBase),
        (float, hpGrow),
        (float, speed),
        (int, manaReward),
        (int, manaRewardGrow),  // Added for every full ten waves.
        (int, isBoss),
        (std::string, gameMode),  // Contains "pvp", "pve" or both.
        (int, isLaid),  // 1: killed in PvP, it is sent on to the other side.
        (float, hpPow))
};

// The columns that the PvP and the co-op wave tables share.
struct WaveRow : TableRow<WaveRow> {
    PIPFORT_FIELDS(
        (float, timeSpawnMin),
        (float, timeSpawnMax),
        (float, timeDelay),  // The pause after the last spawn.
        (int, minWave),
        (int, maxWave),  // 0: serves the waves that no other row covers.
        (int, enemy1),  // How many mobs of type 1.
        (int, enemy2),
        (int, enemy3))
};

struct ParloTableEnemiesWavesItem : WaveRow {};
struct ParloTableEnemiesWavesPVEItem : WaveRow {};

struct ParloTableBossSkillsItem : TableRow<ParloTableBossSkillsItem> {
    PIPFORT_FIELDS(
        (int, bossID),
        (std::string, stringID),  // The key of the skill.
        (float, delay),  // Before the first cast.
        (float, cooldown),
        (float, param1),
        (float, param2))
};
// clang-format on

}  // namespace pipfort
