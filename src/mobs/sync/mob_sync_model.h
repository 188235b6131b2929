// The state of the mobs of one pool, as the master sends it five times a second and keeps it in the room for
// a rejoin. The lists have one entry for each mob.
#pragma once

#include <vector>

#include "battle/records/json_record.h"

namespace pipfort {

// clang-format off
struct BossSkillModel {
    PIPFORT_FIELDS(
        (float, delay),
        (float, cd),
        (bool, casted),
        (int, bossId))
};

struct MobSyncEffectsModel {
    PIPFORT_FIELDS(
        (float, poisonDamage),
        (float, poisonCd),
        (bool, isPoisonHypnotized),
        (int, frostCount),
        (float, frostEffect1),
        (float, frostEffect2),
        (float, crackEffect),
        (bool, hasTeleported),
        (bool, isStunned),
        (float, infectDamage),
        (float, infectCd),
        (float, infectCloudTTL),
        (float, infectSize),
        (bool, infectIsHypnotized),
        (float, vampireManaCount),
        (float, vampireCd))

    void Clear() { *this = {}; }
    bool operator==(const MobSyncEffectsModel&) const = default;
};

// FromJson also refuses a record without mobs, or with a list that is too short.
struct MobSyncModel {
    PIPFORT_JSON_RECORD(MobSyncModel,
        (std::vector<int>, i),  // Ids.
        (std::vector<float>, p),  // Distances walked.
        (std::vector<float>, s),  // Speeds, with every slow and stop.
        (std::vector<float>, hp),
        (bool, isP),  // The receiver's own path.
        (std::vector<std::optional<std::vector<BossSkillModel>>>, bossSkills),
        (std::optional<std::vector<MobSyncEffectsModel>>, mobSyncEffects))  // Only in the room's copy.
};
// clang-format on

}  // namespace pipfort
