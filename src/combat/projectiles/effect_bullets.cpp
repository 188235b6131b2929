/*
 * Applies the special effect of a hit and passes it on to the other client. EffectBullet::OnDamage
 * lets the base roll for the killer aura, then on the master calls Afflict, which changes the
 * local mob and sends a relay event to match. IceBullet stays outside this path and sends nothing.
 */
#include "combat/projectiles/effect_bullets.h"

#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "combat/hits.h"
#include "engine/runtime/random.h"
#include "mobs/mob.h"

namespace pipfort {
namespace {

SkillModel SkillOn(const Mob& mob, float v1, float v2 = 0, float v3 = 0, float v4 = 0) {
    return {mob.ID, !mob.isPlayer, v1, v2, v3, v4};
}

}  // namespace

void EffectBullet::OnDamage() {
    DiceBullet::OnDamage();
    if (Realtime().IsMasterClient()) Afflict(*_target);
}

void EarthBullet::Afflict(Mob& mob) {
    // A roll that equals the chance stuns too.
    if (_dice->Effect1() < static_cast<float>(Random::Range(0, 100))) return;
    mob.StunEffect(_dice->Effect2());
    relay_event::kStun.Send(mob.ID, _dice->Effect2(), !mob.isPlayer);
}

void PoisonBullet::Afflict(Mob& mob) {
    const float damage = GradedEffect1(*_dice);
    mob.PoisonEffect(damage, _dice->Effect3(), IsHypnotized());
    relay_event::kPoison.Send(SkillOn(mob, damage, _dice->Effect3()));
}

void PiercingBullet::Afflict(Mob& mob) {
    const float crack = GradedEffect1(*_dice) / kPercent;
    mob.CrackEffect(crack);
    relay_event::kCrack.Send(SkillOn(mob, crack));
}

void TeleportBullet::Afflict(Mob& mob) {
    // The roll has to fall below Effect1, so a chance of 0 never teleports.
    if (Random::Range(0.0f, kPercent) >= _dice->Effect1() || mob.HasTeleported()) return;
    mob.TeleportEffect();
    relay_event::kTeleport.Send({mob.ID, !mob.isPlayer, true});
}

void VampireBullet::Afflict(Mob& mob) {
    const float manaCount = GradedEffect1(*_dice);
    mob.VampireEffect(manaCount, _dice->Effect2());
    relay_event::kVampire.Send(SkillOn(mob, manaCount, _dice->Effect2()));
}

void ButcherBullet::Afflict(Mob& mob) {
    if (!Roll(_dice->Effect1())) return;
    // A boss loses the smaller of two percentages: with Effect2 at 30, Effect4 at 10 and 5000 hit
    // points, that is 500. The event carries this amount and not the share, so both clients work
    // with one figure.
    const float share = mob.IsBoss() ? std::min(_dice->Effect2(), _dice->Effect4()) : _dice->Effect3();
    const float damage = mob.HP() * share / kPercent;
    mob.ButcherEffect(damage);
    relay_event::kButcher.Send(SkillOn(mob, damage));
}

// This roll comes on top of the killer aura's, and RollDeath sends its own event.
void DeadlyBullet::Afflict(Mob& /*mob*/) {
    RollDeath(_dice->Effect1());
}

void InfectBullet::Afflict(Mob& mob) {
    const SkillModel cloud =
        SkillOn(mob, GradedEffect1(*_dice), _dice->Effect3(), _dice->Effect4(), _dice->Effect5());
    mob.InfectEffect(cloud.v1, cloud.v2, cloud.v3, cloud.v4, IsHypnotized());
    relay_event::kInfect.Send(cloud);
}

void IceBullet::OnDamage() {
    DiceBullet::OnDamage();
    _target->DecelerationEffect(bulletType, _dice->Effect1(), _dice->Effect3());
}

}  // namespace pipfort
