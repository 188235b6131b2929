// The five ground zones. The order of each one's data is fixed between the clients.
#pragma once

#include "combat/zones/ground_zone.h"
#include "mobs/mob_hazard.h"

namespace pipfort {

class Trigger;

// Hurts the mobs inside it at a fixed period, the first time at once.
class DamageZone : public GroundZone {
public:
    using GroundZone::GroundZone;

private:
    bool Init(const relay::Array& data) override;
    Routine DamageRoutine(float damage, float cd, float size, bool isHypnotized);
    virtual bool HitsBothSides() const = 0;
};

// In co-op it burns the mobs of both lanes.
class DiceLavaSkill final : public DamageZone {
public:
    using DamageZone::DamageZone;

private:
    bool HitsBothSides() const override;
};

// The cloud that an infected mob leaves behind.
class DiceInfectSkill final : public DamageZone {
public:
    using DamageZone::DamageZone;

private:
    bool HitsBothSides() const override { return false; }
};

// Explodes once: when any mob touches it, or when its time is up. It hurts only the mobs of its side.
class DiceLandmineSkill final : public GroundZone {
public:
    using GroundZone::GroundZone;

private:
    bool Init(const relay::Array& data) override;
    void Expire() override { Explode(); }
    bool GoesStale() const override { return false; }
    void Explode();
    Routine RemoveAfterExplosion();

    Ref<Trigger> _mineCollider;
    float _size = 0;
    float _damage = 0;
    // The percentage of each mob's hit points that a special mine takes instead.
    float _specialDamageMulti = 0;
    bool _specialMine = false;
    bool _isHypnotized = false;
    bool _hasExploded = false;
};

// Slows whatever stands in it.
class DiceSandswampSkill final : public GroundZone, public IMobHazard {
public:
    using GroundZone::GroundZone;

    MobHazard Hazard() const override { return {MobHazard::Kind::Swamp, _slowPerSwamp, _mostSlow}; }

private:
    bool Init(const relay::Array& data) override;

    float _slowPerSwamp = 0;
    float _mostSlow = 0;
};

// Stands across the lane and stops whatever touches it.
class DiceBarrierSkill final : public GroundZone, public IMobHazard {
public:
    using GroundZone::GroundZone;

    MobHazard Hazard() const override { return {MobHazard::Kind::Barrier}; }

private:
    bool Init(const relay::Array& data) override;
};

}  // namespace pipfort
