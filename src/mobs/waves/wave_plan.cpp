/*
 * Chooses what a wave brings, and turns its mob counts into text and back. Rows and bosses can be
 * drawn at random, so two calls for the same wave may differ. An EnemyList starts from the chosen
 * row or from a stored text, and a text with one bad entry is rejected as a whole.
 */
#include "mobs/waves/wave_plan.h"

#include <nlohmann/json.hpp>

#include "app/debug_mode.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/waves/wave_pace.h"

namespace pipfort {
namespace {

constexpr int kMostMobsOfAType = 100'000;

template <class Predicate>
WaveRows Where(WaveRows rows, Predicate matches) {
    std::erase_if(rows, [&](const auto& row) { return !matches(*row); });
    return rows;
}

// The bosses come in their order, and then at random.
int NthBoss(int number) {
    const int type = kFirstBossType + number - 1;
    return type <= kLastBossType ? type : Random::Range(kFirstBossType, kLastBossType + 1);
}

}  // namespace

std::shared_ptr<const WaveRow> PickWaveRow(const WaveRows& rows, int wave) {
    WaveRows fitting =
        Where(rows, [wave](const WaveRow& row) { return row.minWave <= wave && wave <= row.maxWave; });
    // Reached only when no bounded row covers the wave, and minWave plays no part here. With one
    // row for waves 1 to 10 and one whose maxWave is 0, wave 12 gets the second.
    if (fitting.empty()) fitting = Where(rows, [](const WaveRow& row) { return row.maxWave == 0; });
    return fitting.empty() ? nullptr : Random::Pick(fitting);
}

std::optional<int> PickBossType(int wave) {
    // In a boss rush wave 2 asks for boss 1 and wave 3 for boss 2, while wave 1 stays ordinary.
    // Otherwise wave 10 asks for boss 1 and wave 20 for boss 2.
    if (DebugMode::bossRush && wave > 1) return NthBoss(wave - 1);
    if (wave % wave_pace::kWavesPerBossWave == 0) return NthBoss(wave / wave_pace::kWavesPerBossWave);
    return std::nullopt;
}

EnemyList EnemyList::Of(const WaveRow& row) {
    EnemyList list{{{1, row.enemy1}, {2, row.enemy2}, {3, row.enemy3}}};
    // Counts of 5, 0 and 2 leave only types 1 and 3.
    std::erase_if(list.counts, [](const auto& entry) { return entry.second < 1; });
    return list;
}

std::optional<EnemyList> EnemyList::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the is_object
    // check turns away.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    EnemyList list;
    for (const auto& [key, count] : json.items()) {
        const int type = ParseInt(key).value_or(0);
        if (type < 1 || type > kLastBossType) return std::nullopt;
        // Negative and fractional counts are not unsigned, so they fail here. The size is compared
        // in 64 bits before the narrowing to int. A count of 0 passes, as a used-up type keeps its
        // entry.
        if (!count.is_number_unsigned() || count.get<std::uint64_t>() > kMostMobsOfAType) return std::nullopt;
        list.counts[type] = count.get<int>();
    }
    return list;
}

std::string EnemyList::ToJson() const {
    // Starting from an object makes an empty list "{}"; a default json value would give "null",
    // which FromJson rejects.
    auto json = nlohmann::json::object();
    for (const auto& [type, count] : counts) json[std::to_string(type)] = count;
    return json.dump();
}

std::vector<int> EnemyList::Types() const {
    std::vector<int> types;
    for (const auto& [type, count] : counts) {
        if (count > 0) types.push_back(type);
    }
    return types;
}

int EnemyList::Total() const {
    int total = 0;
    for (const auto& [type, count] : counts) total += count;
    return total;
}

}  // namespace pipfort
