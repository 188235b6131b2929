// The projectiles whose hit jumps on along the leading mobs, one after another. The first of them, as a rule
// the target itself, gets nothing from the chain.
#pragma once

#include "combat/hits.h"
#include "combat/projectiles/dice_bullet.h"

namespace pipfort {

class ChainBullet : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

protected:
    static constexpr float kJumpSeconds = 0.1f;

    // Over at most `length` mobs, with the first jump after `delay` seconds.
    void StartChain(int length, float delay);
    // `place` counts from 0 for the leading mob.
    virtual void Jump(int place, Vec2 from, Mob& to) = 0;
    // How long the lightning of one flight lasts, shared by all its jumps.
    virtual float ZapSeconds(int chainLength) const = 0;

private:
    void Update() override;
    // The chain returns the projectile, a pause after its last jump and once the lightning is over.
    void OnDamageDone() override {}
    void JumpIfDue();

    LeadingMobs _chain;
    std::array<int, LeadingMobs::kCapacity> _chainIds{};
    int _next = 0;
    float _secondsToJump = 0;
    // Each bolt that is drawn takes its time off this, so bolts drawn together end sooner.
    float _zapSecondsLeft = 0;
    int _zaps = 0;
};

// Two jumps, each with a share of the die's damage.
class ElectricBullet final : public ChainBullet {
public:
    using ChainBullet::ChainBullet;

private:
    void OnDamage() override;
    void Jump(int place, Vec2 from, Mob& to) override;
    float ZapSeconds(int /*chainLength*/) const override { return 0.3f; }
};

// A jump for each pip, all with the same amount, which the target takes on top of the hit.
class ShockBullet final : public ChainBullet {
public:
    using ChainBullet::ChainBullet;

private:
    void OnDamage() override;
    void SendDamage() override { Deal(_damage + _dice->Effect1()); }
    void Jump(int place, Vec2 from, Mob& to) override;
    float ZapSeconds(int chainLength) const override { return 0.15f * static_cast<float>(chainLength); }
};

}  // namespace pipfort
