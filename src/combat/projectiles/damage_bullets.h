// The projectiles that differ from a plain shot in how much they deal, to whom, or only in their look.
#pragma once

#include "combat/projectiles/dice_bullet.h"

namespace pipfort {

#define PIPFORT_DAMAGE_BULLET(Name, Hook)  \
    class Name final : public DiceBullet { \
    public:                                \
        using DiceBullet::DiceBullet;      \
                                           \
    private:                               \
        void Hook() override;              \
    }

PIPFORT_DAMAGE_BULLET(FireBullet, OnDamage);      // Splashes.
PIPFORT_DAMAGE_BULLET(MetalBullet, SendDamage);   // Deals more to bosses.
PIPFORT_DAMAGE_BULLET(EnergyBullet, SendDamage);  // Adds a share of its side's SP.
PIPFORT_DAMAGE_BULLET(RandomBullet, SendDamage);  // Adds a rolled amount.
PIPFORT_DAMAGE_BULLET(GunBullet, SendDamage);     // At the top grade, executes.

#undef PIPFORT_DAMAGE_BULLET

// Draws a wake that grows as it leaves its die.
class WaterBullet final : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

private:
    void OnEnable() override;

    Ref<Object> _trailRenderer = Find("Trail");
};

// Grows with each shot in a row at one mob, and splashes while its die blazes.
class SolarBullet final : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

    void Charge(bool isSolarActive, int damageStackCounter);

private:
    void OnDamage() override;
    void SendDamage() override;
    // The splash, which is also all that a dark die deals.
    float Glow() const { return _dice->Effect1() + _dice->Effect4() * _stack; }

    float _stack = 0;
    bool _isSolarActive = false;
};

}  // namespace pipfort
