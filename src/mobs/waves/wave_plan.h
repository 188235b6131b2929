// What a wave consists of: its row of the mode's table, its boss, and the mobs that are still to come.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/tables/mob_rows.h"

namespace pipfort {

using WaveRows = std::vector<std::shared_ptr<const WaveRow>>;

// One of the rows that cover the wave, or else one of those without an end. Null when there is neither.
std::shared_ptr<const WaveRow> PickWaveRow(const WaveRows& rows, int wave);
// Nothing for an ordinary wave.
std::optional<int> PickBossType(int wave);

struct EnemyList {
    static EnemyList Of(const WaveRow& row);
    // Nothing for a text that is not a map of mob types to counts.
    static std::optional<EnemyList> FromJson(std::string_view text);
    std::string ToJson() const;

    // The types with mobs left.
    std::vector<int> Types() const;
    int Total() const;

    // By mob type. A type stays, with 0, when its last mob has come.
    std::map<int, int> counts;
};

}  // namespace pipfort
