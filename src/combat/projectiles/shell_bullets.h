// The projectiles that can also be thrown, in a straight line, at a point of their side's lane.
#pragma once

#include "combat/projectiles/dice_bullet.h"

namespace pipfort {

class ShellBullet : public DiceBullet {
public:
    using DiceBullet::DiceBullet;

    // In place of Init and Launch. `distance` is measured from the start of the lane.
    void Throw(const Dice& dice, Vec2 from, float distance);
    // For an ordinary shot.
    void Init(const Dice& dice, bool isCriticalHit, Mob* target) override;

protected:
    void Restore() override;

    // How far along the lane it lands.
    float _pos = 0;

private:
    void Fly() override;
    // A shell that has landed stays on its point.
    void Follow() override {
        if (!_isThrown) DiceBullet::Follow();
    }
    // How near to its point it counts as landed.
    virtual float LandingReach() const = 0;
    virtual void OnLanded() = 0;
    // A shell keeps its looks in the pool: most are thrown again, and each change of them sets the picture
    // anew.
    void LookThrown(bool thrown);

    Vec2 _targetPos;
    bool _isThrown = false;
    bool _looksThrown = false;
};

// Where it lands, the master lays a ground zone for both clients.
class ZoneBullet : public ShellBullet {
public:
    using ShellBullet::ShellBullet;

protected:
    float RoundedPos() const;

private:
    // The ordinary shots of these dice have no roll for a killer aura.
    void OnDamage() override {}
    float LandingReach() const override { return 0.2f; }
    void OnLanded() override { StartRoutine(OnDamageRoutine()); }
    Routine OnDamageRoutine();
    virtual void SpawnZone() const = 0;
};

#define PIPFORT_ZONE_BULLET(Name)          \
    class Name final : public ZoneBullet { \
    public:                                \
        using ZoneBullet::ZoneBullet;      \
                                           \
    private:                               \
        void SpawnZone() const override;   \
    }

PIPFORT_ZONE_BULLET(LavaBullet);
PIPFORT_ZONE_BULLET(MineBullet);
PIPFORT_ZONE_BULLET(SandswampBullet);
PIPFORT_ZONE_BULLET(BarrierBullet);

#undef PIPFORT_ZONE_BULLET

// Thrown, it is a warhead: it kills the common mobs in its blast, and takes a share of each boss's hit
// points. It goes back to the pool once its explosion has faded.
class NuclearBullet final : public ShellBullet {
public:
    using ShellBullet::ShellBullet;

    void LaunchWarhead(const Dice& dice, Vec2 from, float distance, int grade);

private:
    float LandingReach() const override { return 0.5f; }
    void OnLanded() override;
    Routine RestoreAfterExplosion();

    int _grade = 0;
};

}  // namespace pipfort
