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
    return chance > static_cast<float>(Random::Range(0, 100));
}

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

LeadingMobs::LeadingMobs(bool isPlayer, float sharedFrom, int limit) {
    limit = std::min(limit, kCapacity);
    for (const Ref<Mob>& mob : GameSceneManager::Instance()->MobPool(isPlayer).pooledMobs) {
        // Only the co-op pool holds mobs of both sides.
        if (!mob->IsActive() || (mob->isPlayer != isPlayer && mob->Distance() < sharedFrom)) continue;

        int place = _count;
        while (place > 0 && _mobs[place - 1]->Progress() < mob->Progress()) --place;
        if (place == limit) continue;
        _count = std::min(_count + 1, limit);
        std::shift_right(_mobs.begin() + place, _mobs.begin() + _count, 1);
        _mobs[place] = mob;
    }
}

}  // namespace pipfort
