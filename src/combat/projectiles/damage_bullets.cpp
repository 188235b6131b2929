#include "combat/projectiles/damage_bullets.h"

#include "battle/game_controller.h"
#include "combat/flashes.h"
#include "combat/hits.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"

namespace pipfort {

void FireBullet::OnDamage() {
    DiceBullet::OnDamage();
    Splash(_dice->Effect3(), _dice->Effect1(), GameController::IsPvE());
    Flashes::Show(Flash::Explosion, _position, _dice->Effect3());
}

void MetalBullet::SendDamage() {
    Deal(_target->IsBoss() ? _damage * _dice->Effect3() / kPercent : _damage);
}

void EnergyBullet::SendDamage() {
    const int sp = _dice->isPlayer ? GameController::UserSp() : GameController::OpponentSp();
    Deal(_damage + _dice->Effect1() * static_cast<float>(sp) / kPercent);
}

void RandomBullet::SendDamage() {
    Deal(_damage + Random::Range(_dice->Effect3(), _dice->Effect4()));
}

void GunBullet::SendDamage() {
    if (_dice->grade < kMaxDiceGrade) {
        Deal(_damage);
    } else if (_target->IsBoss()) {
        Deal(_damage + _dice->Effect1() / kPercent * _target->HP());
    } else {
        // Even under hypnosis.
        GameController::OnDamage(kKillingDamage, _isCriticalHit, *_target);
    }
}

// A shot crosses the board in a fifth of a second, so a wake that waited until the shot was clear of its die
// would never show. The wake grows from nothing instead, about as fast as the shot flies, so it never reaches
// back past the die.
void WaterBullet::OnEnable() {
    _trailRenderer->Call("grow");
}

void SolarBullet::Charge(bool isSolarActive, int damageStackCounter) {
    _isSolarActive = isSolarActive;
    _stack = static_cast<float>(damageStackCounter);
}

void SolarBullet::OnDamage() {
    DiceBullet::OnDamage();
    if (!_isSolarActive) return;
    Splash(_dice->Effect6(), Glow(), false);
    Flashes::Show(Flash::Flare, _position, _dice->Effect6());
}

void SolarBullet::SendDamage() {
    Deal(_isSolarActive ? _damage + _dice->Effect3() * _stack : Glow());
}

}  // namespace pipfort
