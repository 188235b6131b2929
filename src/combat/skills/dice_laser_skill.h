// The beam that a laser die sends every few shots. Its end runs back along the lane from the die's target,
// and hits every mob it touches. Each client makes its own, in step with the shots it sees.
#pragma once

#include "combat/skills/dice_skill.h"
#include "mobs/mob_hazard.h"

namespace pipfort {

class SplineWalker;

class Laser final : public Component, public IMobHazard {
public:
    struct Sweep {
        Vec2 dicePos;
        float damage = 0;
        // Along the lane, in world units a second.
        float speed = 0;
        float ttl = 0;
        float startSplineDistance = 0;
        bool isPlayer = false;
        bool isHypnotized = false;
    };

    explicit Laser(Object& owner);

    // Takes an idle laser of the scene, or makes one.
    static void Shoot(const Sweep& sweep);

    MobHazard Hazard() const override {
        return {MobHazard::Kind::Beam, _sweep.damage, 0, _sweep.isHypnotized};
    }

private:
    // Whether another active laser shows the glow at that die's lens.
    bool IsAnotherGlowingAt(Vec2 dicePos) const;
    void Start(const Sweep& sweep);
    void Update() override;
    void Stop();
    void Advance() const;

    Object& _glowStart = Find("GlowStart");
    Object& _laserLine = Find("Line");
    SplineWalker& _splineWalker;
    Sweep _sweep;
};

class DiceLaserSkill final : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

private:
    void OnStart() override;
    void Update() override;

    // As they were on the die's first frame, whatever power-ups follow.
    float _asctivateShootCount = 0;
    float _laserTtl = 0;
    float _laserDamage = 0;
};

}  // namespace pipfort
