// The projectiles that leave something on the mob they hit.
#pragma once

#include "combat/projectiles/dice_bullet.h"

namespace pipfort {

// Its effect is rolled and applied by the master alone, which tells the other client. The event names the
// mob's side and not the die's: in co-op a die also hits the mobs of the other lane.
class EffectBullet : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

private:
    void OnDamage() final;
    virtual void Afflict(Mob& mob) = 0;
};

#define PIPFORT_EFFECT_BULLET(Name)          \
    class Name final : public EffectBullet { \
    public:                                  \
        using EffectBullet::EffectBullet;    \
                                             \
    private:                                 \
        void Afflict(Mob& mob) override;     \
    }

PIPFORT_EFFECT_BULLET(EarthBullet);     // May stun.
PIPFORT_EFFECT_BULLET(PoisonBullet);    // Poisons.
PIPFORT_EFFECT_BULLET(PiercingBullet);  // Cracks, so that later hits deal more.
PIPFORT_EFFECT_BULLET(TeleportBullet);  // May send the mob back to the gate, once.
PIPFORT_EFFECT_BULLET(VampireBullet);   // Makes the mob bleed SP.
PIPFORT_EFFECT_BULLET(ButcherBullet);   // May cut off a share of the hit points.
PIPFORT_EFFECT_BULLET(DeadlyBullet);    // May kill a common mob.
PIPFORT_EFFECT_BULLET(InfectBullet);    // Makes the mob leave a cloud behind.

#undef PIPFORT_EFFECT_BULLET

// Frost has no chance in it, so each client slows its own copy of the mob.
class IceBullet final : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

private:
    void OnDamage() override;
};

}  // namespace pipfort
