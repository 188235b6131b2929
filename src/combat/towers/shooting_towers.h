// The towers that shoot at mobs by rules of their own.
#pragma once

#include "combat/towers/tower.h"

namespace pipfort {

class Mob;

// Speeds up for as long as it keeps its target.
class AirTower final : public Tower {
public:
    using Tower::Tower;

private:
    void SetAttackSpeed() override;

    int _lastTargetID = 0;
    int _speedStackCounter = 0;
};

// Below the top grade each pip takes another of the leading mobs; at the top grade the die picks at random.
class GunTower final : public Tower {
public:
    using Tower::Tower;

private:
    void OnStart() override;
    void Load(DiceBullet& bullet) override;
    Mob* GetTarget() const;
};

// Hits harder with each shot at one mob, and shoots faster while its die blazes.
class SolarTower final : public Tower {
public:
    using Tower::Tower;

private:
    void OnEnable() override;
    void Fire() override;
    void Load(DiceBullet& bullet) override;
    void SetAttackSpeed() override;
    void OnSolarStateChanged(int slotIndex, bool isSolarActive, bool isPlayer);

    int _lastTargetID = 0;
    int _damageStackCounter = 0;
    bool _isSolarActive = false;
};

// Every shot is critical while its die is at the height of the storm.
class HurricaneTower final : public Tower {
public:
    using Tower::Tower;

private:
    void OnEnable() override;
    void Load(DiceBullet& bullet) override;
    void OnHurricane(int slotIndex, int stage, bool isPlayer);

    bool _isHurricaneCrit = false;
};

}  // namespace pipfort
