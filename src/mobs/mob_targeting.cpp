/*
 * Picks a target in two steps: it gathers the mobs that a side may shoot at, then chooses among
 * them by the die's target type. The list of candidates is shared by the steps and rebuilt for
 * each choice, so the later ones rely on it being filled and not empty.
 */
#include "mobs/mob_targeting.h"

#include "battle/field_layout.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"

namespace pipfort {
namespace {

constexpr float kEqualHpMargin = 0.01f;

// The mob already bears what a die of this type would put on it.
bool IsMarked(const Mob& mob, DiceType type) {
    switch (type) {
        case DiceType::vampire: return mob.IsVampired();
        case DiceType::infect: return mob.IsInfected();
        case DiceType::piercing: return mob.IsCracked();
        default: return false;
    }
}

}  // namespace

Mob* MobTargeting::Choose(const std::vector<Ref<Mob>>& pool, const DiceAttributes& dice, bool isPlayer) {
    FindCandidates(pool, isPlayer);
    if (_candidates.empty()) return nullptr;
    switch (dice.attackTargetType) {
        case DiceAttackTargetType::maxhp: KeepStrongest(); return Leading(dice.diceType);
        case DiceAttackTargetType::first: return Leading(dice.diceType);
        case DiceAttackTargetType::random: return AtRandom(dice.diceType);
        default: return nullptr;
    }
}

// Whatever is past the point where the co-op lanes join comes first, and is everybody's business.
void MobTargeting::FindCandidates(const std::vector<Ref<Mob>>& pool, bool isPlayer) {
    _candidates.clear();
    bool anyIsFar = false;
    for (const Ref<Mob>& handle : pool) {
        Mob& mob = *handle;
        if (!mob.isUsing || !mob.IsActive()) continue;
        const bool isFar = mob.Distance() >= field::kLaneJoinDistance;
        // The first far mob throws out the near ones gathered so far; from then on only far ones
        // are added, whichever side they are on.
        if (isFar && !std::exchange(anyIsFar, true)) _candidates.clear();
        if (isFar || (!anyIsFar && mob.isPlayer == isPlayer)) _candidates.push_back(&mob);
    }
}

void MobTargeting::KeepStrongest() {
    const float most = std::ranges::max(_candidates, {}, &Mob::HP)->HP();
    // Hit points are floats, so mobs within the margin count as equally strong: with a most of
    // 100, one at 99.995 stays and one at 99.9 goes.
    std::erase_if(_candidates, [most](const Mob* mob) { return most - mob->HP() >= kEqualHpMargin; });
}

Mob* MobTargeting::Leading(DiceType type) const {
    return std::ranges::max(_candidates, {}, [type](const Mob* mob) {
        // Pairs compare their first part first, so an unmarked mob at 0.2 beats a marked one at
        // 0.9. If all are marked, progress alone decides.
        return std::pair(!IsMarked(*mob, type), mob->Progress());
    });
}

Mob* MobTargeting::AtRandom(DiceType type) const {
    // Poison is not left to chance while a mob without it remains: the first such in pool order is
    // taken.
    if (type == DiceType::poison) {
        const auto healthy = std::ranges::find_if_not(_candidates, &Mob::IsPoisoned);
        if (healthy != _candidates.end()) return *healthy;
    }
    return Random::Pick(_candidates);
}

}  // namespace pipfort
