// What a mob hears on the bus: the state of the match, and the effects that the master has announced.
#include "api/tables/mob_rows.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "battle/records/skill_model.h"
#include "mobs/mob.h"

namespace pipfort {

// Every mob that has been created hears these messages, the waiting ones included, so a handler
// has to find out for itself whether the mob is meant before it applies an effect.
void Mob::OnCreate() {
    _subscriptions.Add<EventMessage::Pause>(this, &Mob::Pause);
    _subscriptions.Add<EventMessage::GameOver>(this, &Mob::GameOver);
    _subscriptions.Add<EventMessage::OnMasterClientSwitched>(this, &Mob::OnMasterClientSwitched);
    _subscriptions.Add<EventMessage::SendDeath>(this, &Mob::OnDeath);
    _subscriptions.Add<EventMessage::SendStun>(this, &Mob::OnStun);
    _subscriptions.Add<EventMessage::SendInfect>(this, &Mob::OnInfect);
    _subscriptions.Add<EventMessage::SendPoison>(this, &Mob::OnPoison);
    _subscriptions.Add<EventMessage::SendVampire>(this, &Mob::OnVampire);
    _subscriptions.Add<EventMessage::SendCrack>(this, &Mob::OnCrack);
    _subscriptions.Add<EventMessage::SendButcher>(this, &Mob::OnButcher);
    _subscriptions.Add<EventMessage::SendBlizzard>(this, &Mob::OnBlizzard);
    _subscriptions.Add<EventMessage::SendTeleport>(this, &Mob::OnTeleport);
    _subscriptions.Add<EventMessage::OnDispell>(this, &Mob::OnDispell);
    _subscriptions.Add<EventMessage::SendHeal>(this, &Mob::OnHeal);
    _subscriptions.Add<EventMessage::SendBossWaveStart>(this, &Mob::BossStartEffect);
}

// The synced speed has every slow in it, which the new master applies itself.
void Mob::OnMasterClientSwitched(const std::string& userId) {
    // Only the client that has just become master resets the speed. A mob with a base speed of 2
    // that was synced at 1 goes back to 2, so that its slows are not taken from the slowed value a
    // second time. A mob without attributes is passed over.
    if (_mobAttributes && userId == Realtime().LocalPlayer().userId) speed = _mobAttributes->speed;
}

// Hands the id and side of the record to the same check that the death and stun messages use, so
// that the targeted effects all pick their mob by one rule.
bool Mob::IsAddressed(const SkillModel& skill) const {
    return IsAddressed(skill.id, skill.isP);
}

void Mob::OnDeath(int id, bool side) {
    if (IsAddressed(id, side)) DeathEffect();
}

void Mob::OnStun(int id, float duration, bool side) {
    if (IsAddressed(id, side)) StunEffect(duration);
}

void Mob::OnInfect(const SkillModel& skill) {
    if (IsAddressed(skill)) InfectEffect(skill.v1, skill.v2, skill.v3, skill.v4, false);
}

void Mob::OnPoison(const SkillModel& skill) {
    if (IsAddressed(skill)) PoisonEffect(skill.v1, skill.v2, false);
}

void Mob::OnVampire(const SkillModel& skill) {
    if (IsAddressed(skill)) VampireEffect(skill.v1, skill.v2);
}

void Mob::OnCrack(const SkillModel& skill) {
    if (IsAddressed(skill)) CrackEffect(skill.v1);
}

void Mob::OnButcher(const SkillModel& skill) {
    if (IsAddressed(skill)) ButcherEffect(skill.v1);
}

// A blizzard has no single target: it slows the active mobs on its own side, so it compares sides
// and not ids. In PvE it also slows whatever has reached the point where the lanes join, from
// either lane. The activity test comes first because no address check stands in for it here.
void Mob::OnBlizzard(const SkillModel& skill) {
    if (!IsActive()) return;
    if (skill.isP == isPlayer || (GameController::IsPvE() && Distance() >= field::kLaneJoinDistance)) {
        DecelerationEffect(DiceType::blizzard, skill.v1, skill.v2);
    }
}

void Mob::OnTeleport(const TeleportSkillModel& skill) {
    if (IsAddressed(skill.id, skill.isP)) TeleportEffect();
}

void Mob::OnDispell(const SkillModel& skill) {
    if (IsAddressed(skill)) DispellEffect();
}

void Mob::OnHeal(const SkillModel& skill) {
    if (IsAddressed(skill)) HealEffect(skill.v1);
}

}  // namespace pipfort
