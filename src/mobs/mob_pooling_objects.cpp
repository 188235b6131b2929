/*
 * Keeps ready-made mobs for one path and hands them out by type. The stock is filled from the
 * templates up front, and a request that finds no idle mob of its type creates one more if the
 * pool may grow.
 */
#include "mobs/mob_pooling_objects.h"

#include "mobs/mob.h"

namespace pipfort {

void MobPoolingObjects::Init() {
    for (const MobTemplate& mobTemplate : MobStorageSO::MobTemplates()) {
        for (int i = 0; i < _amountOfObjects; ++i) AddCopy(mobTemplate);
    }
}

// A copy is active for an instant, so that it is created and listens to the bus while it waits.
Ref<Mob> MobPoolingObjects::AddCopy(const MobTemplate& mobTemplate) {
    Object& copy = Object::Instantiate(mobTemplate.recipe, &Owner());
    copy.SetActive(false);
    return pooledMobs.emplace_back(copy.Get<Mob>());
}

// The search changes no flag, so until the caller activates the mob or marks it as used, a second
// call finds the same one. A type without a template gives null even in a pool that grows.
Ref<Mob> MobPoolingObjects::GetPooledObject(int mobType) {
    for (const Ref<Mob>& mob : pooledMobs) {
        if (mob->mobType == mobType && !mob->IsActive() && !mob->isUsing) return mob;
    }
    const auto& templates = MobStorageSO::MobTemplates();
    const auto found = std::ranges::find(templates, mobType, &MobTemplate::mobType);
    return _willGrow && found != templates.end() ? AddCopy(*found) : nullptr;
}

std::vector<Ref<Mob>> MobPoolingObjects::ActiveMobs() const {
    std::vector<Ref<Mob>> active;
    active.reserve(pooledMobs.size());
    for (const Ref<Mob>& mob : pooledMobs) {
        if (mob->IsActive()) active.push_back(mob);
    }
    return active;
}

}  // namespace pipfort
