// The towers that throw shells at a point of their side's lane, where a ground zone is to lie.
#pragma once

#include "combat/towers/tower.h"

namespace pipfort {

class ShellTower : public Tower {
public:
    using Tower::Tower;

protected:
    // Runs `countdown` out and then has a point rolled. True once the shell is due; the point has reached the
    // other client a frame ahead of the call.
    bool IsShellDue(float& countdown);
    void ThrowShell(Vec2 from);
};

// Throws shells and nothing else.
class LavaTower final : public ShellTower {
public:
    using ShellTower::ShellTower;

private:
    void Step() override;
    void Fire() override { ThrowShell(_startPos); }
};

using MineTower = LavaTower;

// Shoots like any tower, and throws a shell now and then.
class SandswampTower : public ShellTower {
public:
    using ShellTower::ShellTower;

private:
    void OnEnable() override;
    void OnStart() override;
    void Step() override;
    virtual void SecondFire() { ThrowShell(_startPos); }

    // The period is that of the tower's first frame, whatever power-ups follow.
    float _secondFireCd = 0;
    float _secondFireCurrentCd = 0;
};

// The same, but its shells leave from the middle of the die's slot.
class BarrierTower final : public SandswampTower {
public:
    using SandswampTower::SandswampTower;

private:
    void SecondFire() override;
};

}  // namespace pipfort
