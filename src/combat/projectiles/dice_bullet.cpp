/*
 * Flies a pooled shot to a mob and runs the hit. Init takes what the hit needs from the die,
 * Launch places the shot and switches it on, and Update then calls Fly until the mob is in reach
 * and Follow after that. A hit runs OnDamage, SendDamage and OnDamageDone within one frame, and
 * subclasses override these to change it. Restore clears the state for the next Init.
 */
#include "combat/projectiles/dice_bullet.h"

#include "api/tables/dice_rows.h"
#include "battle/dice/dice.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "combat/flashes.h"
#include "combat/hits.h"
#include "engine/runtime/time.h"
#include "mobs/mob.h"

namespace pipfort {
namespace {

constexpr float kHitReach = 0.5f;
constexpr float kSparkRadius = 0.22f;
// Where the spark of a hit shows, from the projectile to the middle of the mob.
constexpr float kSparkDepth = 0.6f;

}  // namespace

DiceBullet::DiceBullet(Object& owner, DiceType type) : Component(owner), bulletType(type) {
    owner.Set("type", std::string(DiceTypeName(type)));
}

void DiceBullet::OnStart() {
    _subscriptions.Add<EventMessage::GameOver>(this, &DiceBullet::GameOver);
    _subscriptions.Add<EventMessage::Pause>(this, &DiceBullet::Pause);
}

void DiceBullet::Init(const Dice& dice, bool isCriticalHit, Mob* target) {
    _dice = dice.Stats();
    _speed = _dice->Row().bulletSpeed;
    _damage = dice.Damage();
    _isCriticalHit = isCriticalHit;
    _target = target ? target : TargetOf(dice);
    // Fly and Follow compare this ID with the mob's, since the pointer alone cannot tell a reused
    // Mob from the one aimed at.
    _targetID = _target ? _target->ID : 0;
}

void DiceBullet::Launch(Vec2 from) {
    if (_target) Depart(from, _target->WorldPosition());
}

void DiceBullet::Depart(Vec2 from, Vec2 towards) {
    _position = from;
    Owner().SetLocalPosition(from * kCanvasUnitsPerWorldUnit);
    Owner().SetRotation((towards - from).Angle());
    // A hit leaves the alpha at 0 and Restore does not raise it, so each departure has to.
    Owner().SetAlpha(1);
    SetActive(true);
}

void DiceBullet::Update() {
    if (_isPaused) return;
    if (_isDamageDone) return Follow();
    Fly();
}

void DiceBullet::Fly() {
    if (!_target || !_target->Is(_targetID)) return Restore();
    const Vec2 aim = _target->WorldPosition();
    if (!Approach(aim, kHitReach)) return;

    // Set before the hooks, because the Restore in OnDamageDone clears it. Set after them, it
    // would stay true in the pool, and the next flight would begin in Follow.
    _isDamageDone = true;
    HideBody();
    Flashes::Show(Flash::Spark, Lerp(_position, aim, kSparkDepth), kSparkRadius);
    OnDamage();
    // The effect may have called the shot off.
    if (!_target) return;
    SendDamage();
    OnDamageDone();
}

// It stays with the mob it has hit, but not with one that has gone, or come back from the pool as another.
void DiceBullet::Follow() {
    if (_target && _target->Is(_targetID)) Approach(_target->WorldPosition(), kHitReach);
}

bool DiceBullet::Approach(Vec2 point, float reach) {
    _position = MoveTowards(_position, point, _speed * Time::Delta());
    Owner().SetLocalPosition(_position * kCanvasUnitsPerWorldUnit);
    // Comparing squares spares the root: with a reach of 0.5, an offset of (0.3, 0.3) gives 0.18
    // against 0.25 and counts as a hit.
    return (point - _position).SquaredLength() <= reach * reach;
}

void DiceBullet::OnDamage() {
    RollDeath(_dice->KillChance());
}

void DiceBullet::RollDeath(float chance) const {
    if (!Realtime().IsMasterClient() || _target->IsBoss() || !Roll(chance)) return;
    _target->DeathEffect();
    // The side is negated, because the player's own mob here is the opponent's on the other
    // client.
    relay_event::kDeath.Send(_target->ID, !_target->isPlayer);
}

void DiceBullet::Deal(float amount) const {
    Strike(*_target, amount, IsHypnotized(), _isCriticalHit);
}

void DiceBullet::DealTo(Mob& mob, float amount) const {
    Strike(mob, amount, IsHypnotized());
}

void DiceBullet::Splash(float radius, float amount, bool hitsBothSides) const {
    for (const Ref<Mob>& mob : MobsInCircle(_position, radius)) {
        if (mob != _target && (hitsBothSides || mob->isPlayer == _dice->isPlayer)) DealTo(*mob, amount);
    }
}

void DiceBullet::Restore() {
    if (_isGameOver) return;
    SetActive(false);
    _isDamageDone = false;
    _target = nullptr;
}

}  // namespace pipfort
