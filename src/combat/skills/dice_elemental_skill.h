// The orbs that circle an elemental die, one for each pip. Each takes a share of the hit points of whatever
// mob it touches. Every client makes and turns its own.
#pragma once

#include "battle/dice/dice_type.h"
#include "combat/skills/dice_skill.h"
#include "mobs/mob_hazard.h"
#include "relay/listener.h"

namespace pipfort {

class ElementalProjectile final : public Component, public IMobHazard {
public:
    explicit ElementalProjectile(Object& owner);

    MobHazard Hazard() const override { return {MobHazard::Kind::Orb, damage, 0, isHypnotized}; }

    // A fraction of the mob's hit points.
    float damage = 0;
    bool isHypnotized = false;
    // Degrees, counter-clockwise from straight above the die.
    float angle = 0;
};

class DiceElementalSkill final : public StandingSkill, private relay::Listener {
public:
    using StandingSkill::StandingSkill;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void Update() override;
    void Resume() override { ShowOrbs(); }
    void Suspend() override { ShowOrbs(); }

    Routine MakeOrbs();
    void Turn(float degrees) const;
    void ShowOrbs() const;
    void ResetPos() { _pivot = Home(); }
    void PowerUp(int level, bool isPlayer, DiceType diceType, bool animate);
    Routine TakeSpeed();

    // A client that rejoins is told where the orbs stand.
    void OnPlayerEntered(const relay::Player& player) override;
    void SyncProjectilesPos(const relay::Array& angles);
    void ApplyAngles();

    std::vector<Ref<ElementalProjectile>> _projectiles;
    // Received angles that wait for the orbs.
    relay::Array _angleData;
    Vec2 _pivot;
    float _radius = 0;
    // Seconds for a full turn.
    float _projectileSpeed = 0;
};

}  // namespace pipfort
