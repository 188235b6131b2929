/*
 * Makes projectiles by dice type and keeps them for reuse. ForType pairs each type with its bullet
 * class and view, Init fills the lists of the given types up to the stock, and GetPooledObject
 * searches a list for an idle copy before it makes another. Copies are never removed from their
 * list, so a list stays as long as its busiest moment made it.
 */
#include "combat/projectiles/bullet_pooling_objects.h"

#include "combat/projectiles/chain_bullets.h"
#include "combat/projectiles/damage_bullets.h"
#include "combat/projectiles/effect_bullets.h"
#include "combat/projectiles/shell_bullets.h"

namespace pipfort {
namespace {

template <class Bullet>
Template Recipe(DiceType type, const char* view = "combat/Shot") {
    // The type is captured by value, because the recipe is run after this call has returned.
    return {"Bullet", view, [type](Object& bullet) { bullet.Add<Bullet>(type); }};
}

}  // namespace

Template BulletStorageSO::ForType(DiceType type) {
    using enum DiceType;
    switch (type) {
        case fire: return Recipe<FireBullet>(type);
        case earth: return Recipe<EarthBullet>(type);
        case water: return Recipe<WaterBullet>(type, "combat/WaterShot");
        case electric: return Recipe<ElectricBullet>(type);
        case metal: return Recipe<MetalBullet>(type);
        case poison: return Recipe<PoisonBullet>(type);
        case ice: return Recipe<IceBullet>(type);
        case deadly: return Recipe<DeadlyBullet>(type);
        case piercing: return Recipe<PiercingBullet>(type);
        case lava: return Recipe<LavaBullet>(type);
        case energy: return Recipe<EnergyBullet>(type);
        case nuclear: return Recipe<NuclearBullet>(type);
        case random: return Recipe<RandomBullet>(type);
        case teleport: return Recipe<TeleportBullet>(type);
        case infect: return Recipe<InfectBullet>(type);
        case shock: return Recipe<ShockBullet>(type);
        case vampire: return Recipe<VampireBullet>(type);
        case landmine: return Recipe<MineBullet>(type);
        case sandswamp: return Recipe<SandswampBullet>(type);
        case butcher: return Recipe<ButcherBullet>(type);
        case barrier: return Recipe<BarrierBullet>(type);
        case solar: return Recipe<SolarBullet>(type);
        case gun: return Recipe<GunBullet>(type);
        default: return Recipe<DiceBullet>(type);
    }
}

void BulletPoolingObjects::Init(const std::vector<DiceType>& types) {
    // Filling up to a length, not adding a fixed number, means that a type listed twice, or a
    // second Init, adds nothing more.
    for (const DiceType type : types) {
        while (std::ssize(ListOf(type)) < _amountOfObjects) AddCopy(type);
    }
}

DiceBullet* BulletPoolingObjects::GetPooledObject(DiceType type) {
    for (const Ref<DiceBullet>& bullet : ListOf(type)) {
        // Nothing marks the bullet as taken here. The caller has to activate it before asking
        // again, or the same one is handed out twice.
        if (!bullet->IsActiveSelf()) return bullet.Get();
    }
    return _willGrow ? &AddCopy(type) : nullptr;
}

DiceBullet& BulletPoolingObjects::AddCopy(DiceType type) {
    Object& copy = Object::Instantiate(BulletStorageSO::ForType(type), &Owner(), false);
    // The copy is looked up as a DiceBullet, so each class named in ForType must be one.
    return *ListOf(type).emplace_back(copy.Get<DiceBullet>());
}

}  // namespace pipfort
