/*
 * Finds mobs by target, circle or progress, and deals damage or healing to them through
 * GameController. No state is kept between calls. The lists hold Refs, while TargetOf gives a bare
 * pointer that is checked only at the time of the call.
 */
#include "combat/hits.h"

#include "api/tables/dice_rows.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "engine/motion/contacts.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"

namespace pipfort {

void Strike(Mob& mob, float amount, bool isHypnotized, bool isCriticalHit) {
    if (isHypnotized) {
        GameController::OnHeal(amount, mob);
    } else {
        GameController::OnDamage(amount, isCriticalHit, mob);
    }
}

bool Roll(float chance) {
    // With a chance of 30, rolls of 0 to 29 succeed. The strict comparison keeps a chance of 0
    // from succeeding on a roll of 0.
    return chance > static_cast<float>(Random::Range(0, 100));
}

// Power-up 1 adds nothing. With base 10, power-up step 2, grade 3 and power-up 4 the result is 30
// + 6 = 36.
float GradedEffect1(const DiceStats& dice) {
    return dice.Row().effect1Base * static_cast<float>(dice.grade) +
           dice.Row().effect1Powerup * static_cast<float>(dice.powerUp - 1);
}

Mob* TargetOf(const Dice& dice) {
    Mob* mob = dice.target.Get();
    return mob && mob->Is(dice.targetID) ? mob : nullptr;
}

std::vector<Ref<Mob>> MobsInCircle(Vec2 center, float radius) {
    const auto bodies = Contacts::OverlapCircle(center, radius);
    std::vector<Ref<Mob>> mobs;
    mobs.reserve(bodies.size());
    for (const Ref<Body>& body : bodies) {
        if (Mob* mob = body->Owner().Get<Mob>()) mobs.emplace_back(mob);
    }
    return mobs;
}

// Each hit of a chain looks over the whole pool, so the leaders are held bare until the end.
LeadingMobs::LeadingMobs(bool isPlayer, float sharedFrom, int limit) {
    limit = std::min(limit, kCapacity);
    std::array<Mob*, kCapacity> leaders{};
    std::array<float, kCapacity> progress{};
    for (const Ref<Mob>& handle : GameSceneManager::Instance()->MobPool(isPlayer).pooledMobs) {
        Mob& mob = *handle;
        // Only the co-op pool holds mobs of both sides.
        if (!mob.IsActive() || (mob.isPlayer != isPlayer && mob.Distance() < sharedFrom)) continue;

        const float ahead = mob.Progress();
        // Insertion from the back: with a limit of 2, progress 5, 9, 7 gives 5, then 9 5, then 9
        // 7.
        int place = _count;
        while (place > 0 && progress[place - 1] < ahead) --place;
        // The list is full and this mob is behind all of it; a limit of 0 ends here too.
        if (place == limit) continue;
        _count = std::min(_count + 1, limit);
        std::shift_right(leaders.begin() + place, leaders.begin() + _count, 1);
        std::shift_right(progress.begin() + place, progress.begin() + _count, 1);
        leaders[place] = &mob;
        progress[place] = ahead;
    }
    std::copy_n(leaders.begin(), _count, _mobs.begin());
}

}  // namespace pipfort
