/*
 * Carries a projectile's hit on to further mobs. OnDamage calls StartChain, which fixes the list
 * of leaders and their IDs, and Update then makes the jumps as their timer runs out. Jump, in each
 * bullet class, sets the picture and the damage. The projectile is restored once the jumps and the
 * zap time are over.
 */
#include "combat/projectiles/chain_bullets.h"

#include <cmath>

#include "battle/field_layout.h"
#include "combat/flashes.h"
#include "engine/runtime/time.h"
#include "mobs/mob.h"

namespace pipfort {
namespace {

constexpr int kElectricLength = 3;

}  // namespace

void ChainBullet::StartChain(int length, float delay) {
    // A mob of the other co-op lane counts once it is past the join, not while it stands on it.
    _chain = LeadingMobs(_dice->isPlayer, std::nextafter(field::kLaneJoinDistance, INFINITY), length);
    if (_chain.Count() == 0) return Restore();
    for (int place = 0; place < _chain.Count(); ++place) _chainIds[place] = _chain[place].ID;
    // Place 0 is only where the first jump starts, so a chain of 3 makes at most two jumps.
    _next = 1;
    _secondsToJump = delay;
    _zapSecondsLeft = ZapSeconds(_chain.Count());
    _zaps = 0;
    JumpIfDue();
}

void ChainBullet::Update() {
    // Read before the base update, so that a chain started within it does not lose this frame's
    // time as well.
    const bool isChaining = _isDamageDone;
    DiceBullet::Update();
    if (!isChaining) return;
    _secondsToJump -= Time::Delta();
    if (_zapSecondsLeft > 0) _zapSecondsLeft -= static_cast<float>(_zaps) * Time::Delta();
    if (_next < _chain.Count()) return JumpIfDue();
    if (_secondsToJump <= 0 && (_zaps == 0 || _zapSecondsLeft <= 0)) Restore();
}

void ChainBullet::JumpIfDue() {
    if (_isGameOver || _secondsToJump > 0 || _next >= _chain.Count()) return;
    _secondsToJump = kJumpSeconds;
    // Advanced before the check below, so a skipped mob uses up its place and its interval.
    const int place = _next++;
    Mob& mob = _chain[place];
    // One that died in the gate may be back from the pool as another.
    if (mob.IsActive() && !mob.Is(_chainIds[place])) return;
    ++_zaps;
    Jump(place, _chain[place - 1].WorldPosition(), mob);
}

void ElectricBullet::OnDamage() {
    DiceBullet::OnDamage();
    StartChain(kElectricLength, kJumpSeconds);
}

void ElectricBullet::Jump(int place, Vec2 from, Mob& to) {
    const bool isFirst = place == 1;
    Flashes::ShowBetween(Flash::Lightning, isFirst ? _target->WorldPosition() : from, to.WorldPosition());
    DealTo(to, _dice->Damage() * (isFirst ? _dice->Effect3() : _dice->Effect4()) / kPercent);
}

void ShockBullet::OnDamage() {
    DiceBullet::OnDamage();
    // Grade 3 lists up to four mobs for three jumps, and a delay of 0 makes the first at once.
    StartChain(_dice->grade + 1, 0);
}

void ShockBullet::Jump(int /*place*/, Vec2 from, Mob& to) {
    Flashes::ShowBetween(Flash::Arc, from, to.WorldPosition());
    DealTo(to, _dice->Effect1());
}

}  // namespace pipfort
