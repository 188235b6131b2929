// The nine mobs: how big each is, and which skills the bosses have.
#include <fmt/format.h>

#include "combat/bosses/boss_board_skills.h"
#include "combat/bosses/boss_own_skills.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"

namespace pipfort {
namespace {

constexpr float kBossSize = 144;

// Each type in `Skills` becomes one component on the mob; with an empty pack, as in Make<>(1, 96),
// `bossSkills` stays empty.
template <class... Skills>
MobTemplate Make(int type, float size) {
    // Copies `type` and `size`, because the template keeps this function and it runs after Make
    // has returned.
    const auto addComponents = [=](Object& object) {
        object.Set("size", size);
        object.Set("type", type);
        const auto rarity = type >= kFirstBossType ? MobRarityType::boss : MobRarityType::common;
        Mob& mob = object.Add<Mob>(type, rarity, size);
        // A braced list is evaluated from left to right, so the skills stand in the order of the
        // template arguments. The mob sync pairs them by index, so both clients need the same
        // order.
        mob.bossSkills = {Ref<BossSkill>(object.Add<Skills>(mob))...};
    };
    return {type, {fmt::format("Mob{}", type), "mobs/Mob", addComponents}};
}

}  // namespace

const std::vector<MobTemplate>& MobStorageSO::MobTemplates() {
    static const std::vector<MobTemplate> templates{
        Make<>(1, 96),
        Make<>(2, 84),
        Make<>(3, 124),
        Make<BossSilenceSkill>(4, kBossSize),
        Make<BossSummonSkill, BossHealSkill>(5, kBossSize),
        Make<BossHypnosisSkill, BossMutationSkill>(6, kBossSize),
        Make<BossMeteorSkill>(7, kBossSize),
        Make<BossRushSkill>(8, kBossSize),
        Make<BossDegradeSkill, BossDispellSkill>(9, kBossSize),
    };
    return templates;
}

}  // namespace pipfort
