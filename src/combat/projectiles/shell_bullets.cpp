/*
 * Lets a shot fly either at a mob or, when thrown, at a fixed point of the lane. Throw sets
 * _isThrown, which turns Fly and Follow away from homing until Restore clears it. Landing calls
 * OnLanded, where a zone shell has the master lay its zone and a warhead deals its blast, and both
 * start a routine that ends in Restore.
 */
#include "combat/projectiles/shell_bullets.h"

#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "combat/flashes.h"
#include "combat/hits.h"
#include "engine/base/numbers.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"
#include "mobs/path/bezier_spline.h"
#include "mobs/slot_lanes.h"

namespace pipfort {
namespace {

constexpr float kZoneDelaySeconds = 0.2f;

}  // namespace

void ShellBullet::Throw(const Dice& dice, Vec2 from, float distance) {
    // The qualified call skips ShellBullet::Init, which would switch the look back to that of an
    // ordinary shot.
    DiceBullet::Init(dice, false, nullptr);
    _pos = distance;
    _targetPos = SlotLanes::Path(dice.isPlayer).GetPositionAtDistance(distance);
    _isThrown = true;
    LookThrown(true);
    Depart(from, _targetPos);
}

void ShellBullet::Init(const Dice& dice, bool isCriticalHit, Mob* target) {
    LookThrown(false);
    DiceBullet::Init(dice, isCriticalHit, target);
}

void ShellBullet::LookThrown(bool thrown) {
    if (std::exchange(_looksThrown, thrown) != thrown) Owner().Set("thrown", thrown);
}

void ShellBullet::Fly() {
    if (!_isThrown) return DiceBullet::Fly();
    if (!Approach(_targetPos, LandingReach())) return;
    // From the next frame Update calls Follow, which does nothing for a thrown shell, so OnLanded
    // runs once.
    _isDamageDone = true;
    OnLanded();
}

void ShellBullet::Restore() {
    // A zone shell still shows its body after landing, so it is hidden here.
    if (std::exchange(_isThrown, false)) HideBody();
    DiceBullet::Restore();
}

Routine ZoneBullet::OnDamageRoutine() {
    if (Realtime().IsMasterClient()) {
        // Restore has to wait for this too: back in the pool, the shell could be thrown again, and
        // its _dice and _pos replaced before SpawnZone reads them.
        co_await WaitSeconds(kZoneDelaySeconds);
        SpawnZone();
    }
    Restore();
}

// Keeps two decimals, with ties going to the even digit: 2.125 becomes 2.12.
float ZoneBullet::RoundedPos() const {
    return static_cast<float>(RoundHalfEven(_pos, 2));
}

void LavaBullet::SpawnZone() const {
    Realtime().InstantiateRoomObject("skill_Lava",
                                     {_dice->Effect1(), _dice->Effect3(), _dice->Effect2(), _dice->Effect4(),
                                      _dice->isPlayer, RoundedPos(), IsHypnotized()});
}

void MineBullet::SpawnZone() const {
    // Both ends of the roll count, so one mine in 101 is special even without a chance.
    const bool isSpecial = _dice->Effect2() >= static_cast<float>(Random::Range(0, 101));
    const float radius = isSpecial ? _dice->Effect4() : _dice->Effect3();
    Realtime().InstantiateRoomObject(
        "skill_Mine", {_dice->Damage(), radius, isSpecial, _dice->Effect1(), _dice->isPlayer, RoundedPos(),
                       IsHypnotized(), _dice->Effect5()});
}

// The values are told apart by their order: here the lane position comes before the side, while
// lava and mines put the side first.
void SandswampBullet::SpawnZone() const {
    Realtime().InstantiateRoomObject("skill_Sandswamp", {_dice->Effect1(), _dice->Effect5(), _dice->Effect3(),
                                                         _dice->Effect4(), RoundedPos(), _dice->isPlayer});
}

void BarrierBullet::SpawnZone() const {
    Realtime().InstantiateRoomObject("skill_Barrier", {_dice->Effect1(), _pos, _dice->isPlayer});
}

void NuclearBullet::LaunchWarhead(const Dice& dice, Vec2 from, float distance, int grade) {
    _grade = grade;
    Throw(dice, from, distance);
}

void NuclearBullet::OnLanded() {
    for (const Ref<Mob>& mob : MobsInCircle(_position, _dice->Effect3())) {
        if (mob->isPlayer != _dice->isPlayer && !GameController::IsPvE()) continue;
        if (mob->IsBoss()) {
            // With 10000 hit points, Effect1 at 2 and a grade of 3, a boss loses 2 percent three
            // times over, which is 600.
            DealTo(*mob, mob->HP() * _dice->Effect1() / kPercent * static_cast<float>(_grade));
        } else {
            GameController::OnDamage(kKillingDamage, false, *mob);
        }
    }
    HideBody();
    Flashes::Show(Flash::Fallout, _position, _dice->Effect3());
    StartRoutine(RestoreAfterExplosion());
}

Routine NuclearBullet::RestoreAfterExplosion() {
    co_await WaitSeconds(Flashes::Seconds(Flash::Fallout));
    Restore();
}

}  // namespace pipfort
