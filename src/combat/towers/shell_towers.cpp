/*
 * Times shells, and throws them at a point on the lane that is rolled beforehand. IsShellDue runs
 * a countdown and asks for a point, and ThrowShell uses that point up, so each shell needs a new
 * one. Lava towers count down their attack interval, while sandswamp and barrier towers keep a
 * second countdown next to their normal shots.
 */
#include "combat/towers/shell_towers.h"

#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "combat/projectiles/shell_bullets.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

constexpr const char* kSecondFireCall = "SecondFire";

}  // namespace

bool ShellTower::IsShellDue(float& countdown) {
    if (countdown > 0) {
        countdown -= Time::Delta();
        return false;
    }
    // A targetPos of 0 means that no point is set. The roll is requested in one frame and the
    // shell is due in a later one.
    if (targetPos > 0) return true;
    GameController::GetTargetPos(*this);
    return false;
}

void ShellTower::ThrowShell(Vec2 from) {
    _isCritChanceChecked = false;
    if (auto* shell = dynamic_cast<ShellBullet*>(TakeBullet())) {
        // Setting targetPos back to 0 makes the next shell wait for a new roll.
        shell->Throw(*dice, from, std::exchange(targetPos, 0));
        IsCriticalHit = false;
    }
    DamageAnim();
    SetAttackSpeed();
}

void LavaTower::Step() {
    if (IsShellDue(attackSpeed)) CallEverywhere(kFireCall);
}

void SandswampTower::OnEnable() {
    Tower::OnEnable();
    dice->RelayView().Handle(
        kSecondFireCall, [this] { SecondFire(); }, ViewPart());
}

void SandswampTower::OnStart() {
    Tower::OnStart();
    _secondFireCd = _secondFireCurrentCd = dice->Effect2();
}

void SandswampTower::Step() {
    Tower::Step();
    if (!IsShellDue(_secondFireCurrentCd)) return;
    // Restarted before the call, so the countdown does not depend on when SecondFire runs.
    _secondFireCurrentCd = _secondFireCd;
    CallEverywhere(kSecondFireCall);
}

void BarrierTower::SecondFire() {
    // Without a slot the shell leaves from the tower's start position instead.
    ThrowShell(dice->diceSlot ? dice->diceSlot->Owner().WorldPosition() : _startPos);
}

}  // namespace pipfort
