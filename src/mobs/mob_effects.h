// The status effects on one mob: what they do to its speed and to the damage it takes, their ticks, and how
// they look. Both clients run them, but hit points change only on the master. A mob that is off the field
// takes none, and all but the slows take hold once in a life.
#pragma once

#include "app/routines/routine_task.h"
#include "battle/dice/dice_type.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "mobs/sync/mob_sync_model.h"
#include "relay/value.h"

namespace pipfort {

class Collider;
class Mob;

class MobEffects final : public Component {
public:
    MobEffects(Object& owner, Mob& mob, Collider& body);

    // Ends every effect: for a new life, or a dispell.
    void Init();
    // Takes up what a rejoining client finds in the room.
    void RecoverState(const MobSyncEffectsModel& record);

    // `slow` is in percent for each stack, up to `cap`. The latest slow replaces the one before.
    void DecelerationEffect(DiceType type, float slow, float cap);
    void RemoveEffect(DiceType type, float slow, float cap);
    void StunEffect(float duration);
    void PoisonEffect(float damage, float cd, bool isHypnotized);
    void CrackEffect(float effect);
    // The cloud is left behind when the mob goes.
    void InfectEffect(float damage, float cd, float cloudTTL, float size, bool isHypnotized);
    void VampireEffect(float manaCount, float cd);
    void HealEffect(float value);

    // These strike when their mark has played.
    void ButcherEffect(float damage);
    void DeathEffect();

    // Dissolves: back to the start of the path, away before a boss wave, and in for a summon.
    void TeleportEffect();
    void BossStartEffect();
    void PortalShowEffect();
    void RecoverTeleportState();

    // The badges of the two kinds of summons.
    void PortalEffect() { Show("portal", true); }
    void SummonEffect() { Show("summoned", true); }
    void DamageAnim();

    float SpeedFactor() const { return decelerationModifier * stunModifier * barrierSpeedModifier; }

    float decelerationModifier = 1;
    float barrierSpeedModifier = 1;
    float stunModifier = 1;
    // The share of extra damage taken.
    float crackModifier = 0;
    bool isPoisoned = false;
    bool isVampired = false;
    bool isCracked = false;
    bool isInfected = false;
    bool hasTeleported = false;
    // Stays set when the stun has worn off.
    bool isStunned = false;
    MobSyncEffectsModel effectsModel;

private:
    void OnDisable() override;

    void Show(std::string_view status, const ViewValue& value) { Owner().Set(status, value); }
    bool TakeHold(bool& flag, std::string_view status);
    void EndTicks();
    void Slow(int stacks, float slow, float cap);
    void Hit(float amount, bool isHypnotized);
    void OnContactBegan(Collider& other);
    void OnContactEnded(Collider& other);
    void CreateInfectCloud();
    Routine StunRoutine(float duration);
    Routine PoisonRoutine(float damage, float cd, bool isHypnotized);
    Routine VampireRoutine(float manaCount, float cd);

    void OnButcherMarkEnded();
    void StrikeDead();
    Tween Dissolve(float from, float to);

    Mob& _mob;
    Ref<Object> _butcherEffect;
    Ref<Object> _deathEffect;
    relay::Array _cloudSkillData;
    RoutineTaskPtr _poisonTask;
    RoutineTaskPtr _vampireTask;
    Tween _dissolve;
    Tween _punch;
    int _frostCounter = 0;
    int _swampCounter = 0;
    float _butcherDamage = 0;
    bool _isDeath = false;
    bool _isLeaving = false;
};

}  // namespace pipfort
