/*
 * Turns skill calls and body contacts into speed modifiers, repeating ticks and view statuses for
 * one mob, and passes damage and healing on to GameController. An effect that takes hold also
 * writes its values into `effectsModel`, from which RecoverState can replay it. Poison and vampire
 * ticks run on RoutineController rather than on this component, so Init and OnDisable must stop
 * them through EndTicks. OnDisable also settles what a departing mob leaves behind, a pending
 * death strike and an infect cloud, while Init clears the remaining flags before the next life.
 */
#include "mobs/mob_effects.h"

#include "app/routines/routine_controller.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "engine/base/numbers.h"
#include "engine/motion/contacts.h"
#include "engine/scene/scene_manager.h"
#include "mobs/mob.h"
#include "mobs/mob_hazard.h"
#include "popups/battle/info_popup.h"

namespace pipfort {
namespace {

constexpr int kMaxFrostStacks = 3;

// Rounds to two decimals, so 1.237 is recorded as 1.24. The running effect keeps the unrounded
// value; only a mob recovered from the record works with the rounded one.
float ForRecord(float value) {
    return static_cast<float>(RoundHalfEven(value, 2));
}

// Looks up from the collider's owner through its parents, since the hazard may sit above the
// object that carries the collider. Empty means the contact is ignored.
std::optional<MobHazard> HazardOf(const Collider& collider) {
    const auto* source = collider.Owner().GetInParents<IMobHazard>();
    return source ? std::optional(source->Hazard()) : std::nullopt;
}

}  // namespace

MobEffects::MobEffects(Object& owner, Mob& mob, Collider& body) : Component(owner), _mob(mob) {
    body.entered.Subscribe(this, &MobEffects::OnContactBegan);
    body.exited.Subscribe(this, &MobEffects::OnContactEnded);
}

// The swamp count stays: it follows the contacts, which a dispell does not end.
void MobEffects::Init() {
    EndTicks();
    effectsModel.Clear();
    decelerationModifier = barrierSpeedModifier = stunModifier = 1;
    crackModifier = 0;
    _frostCounter = 0;
    _isDeath = isInfected = isCracked = hasTeleported = isStunned = false;
    Owner().Call("clearStatus");
    if (_butcherEffect) _butcherEffect->SetActive(false);
}

// Clearing the flags lets TakeHold accept poison and vampire again, and stopping the tasks keeps
// an old tick from striking a pooled mob in its next life.
void MobEffects::EndTicks() {
    isPoisoned = isVampired = false;
    StopIfAny(_poisonTask);
    StopIfAny(_vampireTask);
}

void MobEffects::OnDisable() {
    if (SceneManager::IsUnloading()) return;
    EndTicks();
    _dissolve.Kill();
    _punch.Kill(true);
    _isLeaving = false;
    Show("stunned", false);
    if (_deathEffect) _deathEffect->SetActive(false);
    // The mark may not have played yet, so the strike falls here instead; StrikeDead clears
    // `_isDeath` and cannot strike twice. The exchange below likewise leaves one cloud for each
    // infection.
    if (_isDeath) StrikeDead();
    if (std::exchange(isInfected, false)) CreateInfectCloud();
}

// The record says that a mob has been stunned, not for how long, so only the immunity comes back.
void MobEffects::RecoverState(const MobSyncEffectsModel& record) {
    if (record.poisonDamage != 0)
        PoisonEffect(record.poisonDamage, record.poisonCd, record.isPoisonHypnotized);
    // Each call adds one stack, so the count is rebuilt by repetition. A record of 2 stacks at 10
    // percent with a cap of 50 ends at a modifier of 0.8.
    for (int i = 0; i < std::min(record.frostCount, kMaxFrostStacks); ++i) {
        DecelerationEffect(DiceType::ice, record.frostEffect1, record.frostEffect2);
    }
    if (record.crackEffect != 0) CrackEffect(record.crackEffect);
    if (record.hasTeleported) RecoverTeleportState();
    if (record.infectDamage != 0) {
        InfectEffect(record.infectDamage, record.infectCd, record.infectCloudTTL, record.infectSize,
                     record.infectIsHypnotized);
    }
    if (record.vampireManaCount != 0) VampireEffect(record.vampireManaCount, record.vampireCd);
    isStunned = record.isStunned;
    // Comes last because the calls above write to the model as they go; the copy makes it match
    // the record again, including the stun and teleport marks, which were restored without
    // touching the model.
    effectsModel = record;
}

// A false result makes the effects below return before they change the record or start a routine,
// so a second poison neither replaces the first one's values nor ticks beside it.
bool MobEffects::TakeHold(bool& flag, std::string_view status) {
    if (flag || !_mob.IsActive()) return false;
    flag = true;
    Show(status, true);
    return true;
}

// Three stacks of 20 percent with a cap of 50 give min(60, 50), so a modifier of 0.5; no stacks
// give 1, full speed.
void MobEffects::Slow(int stacks, float slow, float cap) {
    decelerationModifier = 1 - std::min(static_cast<float>(stacks) * slow, cap) / 100;
}

void MobEffects::DecelerationEffect(DiceType type, float slow, float cap) {
    if (!_mob.IsActive()) return;
    int stacks = 0;
    if (type == DiceType::ice || type == DiceType::blizzard) {
        // At the limit the count stays, but the slow and cap of the latest hit still apply and are
        // recorded.
        if (_frostCounter < kMaxFrostStacks) Show("frost", ++_frostCounter);
        stacks = effectsModel.frostCount = _frostCounter;
        effectsModel.frostEffect1 = ForRecord(slow);
        effectsModel.frostEffect2 = ForRecord(cap);
    } else if (type == DiceType::sandswamp) {
        // Counts overlapping swamps, one for each contact begun; RemoveEffect takes one off as
        // each contact ends.
        stacks = ++_swampCounter;
        Show("swamped", true);
    }
    Slow(stacks, slow, cap);
}

void MobEffects::RemoveEffect(DiceType type, float slow, float cap) {
    // Any other type drops the slow at once, whatever the frost count, which is left as it is.
    if (type != DiceType::sandswamp) return Slow(0, slow, cap);
    _swampCounter = std::max(_swampCounter - 1, 0);
    Show("swamped", _swampCounter > 0);
    Slow(_swampCounter, slow, cap);
}

void MobEffects::StunEffect(float duration) {
    if (!TakeHold(isStunned, "stunned")) return;
    effectsModel.isStunned = true;
    // On the component, so that it ends with this life.
    StartRoutine(StunRoutine(duration));
}

Routine MobEffects::StunRoutine(float duration) {
    stunModifier = 0;
    co_await WaitSeconds(duration);
    // A mob that is dissolving before a boss wave is held at 0 by BossStartEffect; a stun that
    // ends meanwhile must not set it walking again.
    if (!_isLeaving) stunModifier = 1;
    Show("stunned", false);
}

void MobEffects::PoisonEffect(float damage, float cd, bool isHypnotized) {
    if (!TakeHold(isPoisoned, "poisoned")) return;
    effectsModel.poisonDamage = ForRecord(damage);
    effectsModel.poisonCd = ForRecord(cd);
    effectsModel.isPoisonHypnotized = isHypnotized;
    _poisonTask = RoutineController::StartRoutine(PoisonRoutine(damage, cd, isHypnotized));
}

// Waits before it strikes, so the first hit comes `cd` seconds after the poisoning.
Routine MobEffects::PoisonRoutine(float damage, float cd, bool isHypnotized) {
    while (isPoisoned) {
        co_await WaitSeconds(cd);
        Hit(damage, isHypnotized);
    }
}

void MobEffects::VampireEffect(float manaCount, float cd) {
    if (!TakeHold(isVampired, "vampired")) return;
    effectsModel.vampireManaCount = ForRecord(manaCount);
    effectsModel.vampireCd = ForRecord(cd);
    _vampireTask = RoutineController::StartRoutine(VampireRoutine(manaCount, cd));
}

Routine MobEffects::VampireRoutine(float manaCount, float cd) {
    while (isVampired) {
        co_await WaitSeconds(cd);
        // SP is credited in whole points: a `manaCount` of 2.7 adds 2.
        GameController::PlusSP(TruncateToInt(manaCount), _mob.isPlayer);
        GameController::InfoPopup("+", manaCount, kSpGainLook.fontSize, _mob.WorldPosition(),
                                  kSpGainLook.color, true);
    }
}

void MobEffects::CrackEffect(float effect) {
    if (!TakeHold(isCracked, "cracked")) return;
    effectsModel.crackEffect = ForRecord(effect);
    crackModifier = effect;
}

void MobEffects::InfectEffect(float damage, float cd, float cloudTTL, float size, bool isHypnotized) {
    if (!TakeHold(isInfected, "infected")) return;
    effectsModel.infectDamage = ForRecord(damage);
    effectsModel.infectCd = ForRecord(cd);
    effectsModel.infectCloudTTL = ForRecord(cloudTTL);
    effectsModel.infectSize = ForRecord(size);
    effectsModel.infectIsHypnotized = isHypnotized;
    // The 0 is item 5, the distance, which is filled in only when the mob goes and its last
    // position is known. The order of the items is what the cloud is created with, so
    // kDistanceItem must move with it.
    _cloudSkillData = {damage, cd, cloudTTL, size, _mob.isPlayer, 0, isHypnotized};
}

void MobEffects::CreateInfectCloud() {
    constexpr std::size_t kDistanceItem = 5;
    // Both clients get here when their copy goes; without this check each would create a cloud.
    if (!Realtime().IsMasterClient()) return;
    _cloudSkillData[kDistanceItem] = static_cast<float>(RoundHalfEven(_mob.Distance()));
    Realtime().InstantiateRoomObject("skill_InfectCloud", _cloudSkillData);
}

void MobEffects::HealEffect(float value) {
    GameController::OnHeal(value, _mob);
}

// A hypnotized source heals the mob by the amount it would have taken.
void MobEffects::Hit(float amount, bool isHypnotized) {
    if (isHypnotized) {
        GameController::OnHeal(amount, _mob);
    } else {
        GameController::OnDamage(amount, false, _mob);
    }
}

void MobEffects::OnContactBegan(Collider& other) {
    const auto hazard = HazardOf(other);
    if (!hazard) return;
    switch (hazard->kind) {
        case MobHazard::Kind::Swamp:
            return DecelerationEffect(DiceType::sandswamp, hazard->value, hazard->cap);
        case MobHazard::Kind::Barrier: barrierSpeedModifier = 0; return;
        // An orb takes a share of the health the mob has at contact: 0.1 of 500 is 50. Like the
        // beam it strikes once on entry, and the end of the contact undoes nothing.
        case MobHazard::Kind::Orb: return Hit(hazard->value * _mob.HP(), hazard->isHypnotized);
        case MobHazard::Kind::Beam: return Hit(hazard->value, hazard->isHypnotized);
    }
}

void MobEffects::OnContactEnded(Collider& other) {
    const auto hazard = HazardOf(other);
    if (!hazard) return;
    if (hazard->kind == MobHazard::Kind::Swamp) RemoveEffect(DiceType::sandswamp, hazard->value, hazard->cap);
    if (hazard->kind == MobHazard::Kind::Barrier) barrierSpeedModifier = 1;
}

}  // namespace pipfort
