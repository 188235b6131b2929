// One die. On a board it exists on both clients and each of its pips is a tower; in a menu it is a static
// copy that only shows its face and answers for its stats. Type and grade never change in place: a merge or a
// transform makes a new die.
#pragma once

#include <memory>
#include <vector>

#include "app/bus/subscriptions.h"
#include "battle/dice/dice_stats.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "relay/network_view.h"

namespace pipfort {

class DiceEffects;
class DiceSlot;
class Mob;
struct SkillModel;

class Dice final : public Component, public relay::InstantiateListener {
public:
    Dice(Object& owner, DiceType type, bool isStatic);

    // A display copy that fills `parent`. It has no towers, skills or effects and no button; each Init
    // gives it the stats and the face of an entry, also of another type.
    static Dice& CreateStatic(DiceType type, Object& parent);

    void Init(const DiceAttributes& diceAttributes, float critChance, int currentGrade, int powerUp,
              bool isOwn, bool isSummoned);

    // Before Init only the type is set.
    const DiceAttributes& Attributes() const { return _stats->attributes; }
    DiceType Type() const { return Attributes().diceType; }
    // Stays readable after the die has gone.
    std::shared_ptr<const DiceStats> Stats() const { return _stats; }

    int CurrentGrade() const { return _stats->grade; }
    // A value that is no grade is ignored.
    void SetCurrentGrade(int grade);
    // Shows the pips, or the type's emblem in their place; a static copy starts with the emblem.
    void SetGrade(bool state);
    // The side's power-up level of this type.
    int PowerUp() const { return _stats->powerUp; }
    void SetPowerUp(int level) { _stats->powerUp = level; }

    void SetAttackTargetType(DiceAttackTargetType aim) { _stats->attributes.attackTargetType = aim; }

    float Damage() const { return _stats->Damage(); }
    float AttackSpeed() const { return _stats->AttackSpeed(); }
    float Effect1() const { return _stats->Effect1(); }
    float Effect2() const { return _stats->Effect2(); }
    float Effect3() const { return _stats->Effect3(); }
    float Effect4() const { return _stats->Effect4(); }
    float Effect5() const { return _stats->Effect5(); }
    float Effect6() const { return _stats->Effect6(); }
    float CritChance() const { return _stats->CritChance(); }
    float KillChance() const { return _stats->KillChance(); }
    bool IsSilenced() const { return _stats->modifiers.isSilenced; }
    bool IsHypnotized() const { return _stats->modifiers.isHypnotized; }
    bool IsSupplied() const { return _stats->modifiers.isSupplied; }
    bool IsEffectCanBeBuffed() const;

    // The die stands in a slot with this index.
    bool IsAt(int slotIndex) const;
    bool IsAt(int slotIndex, bool side) const { return isPlayer == side && IsAt(slotIndex); }
    // Only a die on a board has one. Its towers take their ID as their part number.
    relay::NetworkView& RelayView() const { return Owner().GetOrAdd<relay::NetworkView>(); }

    // What skills, bosses and merges do to a die on a board. See DiceEffects.
    void LightTowerSpeedAura(float speed);
    void CriticalChanceAura(float criticalChance);
    void KillChanceAura(float deadlyChance);
    void MechanicAura(int mechCount);
    void TimeEffect(int currentGrade, float effect1, bool activate);
    void TornadoEffect(float time);
    void HurricaneEffect(int stage);
    void SolarEffect(bool isSolarActive);
    void MeteorEffect(float time);
    void HypnosisEffect();
    void SilenceEffect(int bossId);
    void RemoveSilence(int bossId);
    // The id of that boss; 0 while the die is not silenced.
    int SilencedBy() const;
    void MutationEffect();
    void DegradeEffect();
    void JokerEffect(DiceType otherDiceType);
    void SupplyEffect(DiceType otherDiceType);
    void Assassination(bool isBot);
    void AssassinationPvE(bool isBot);
    void SummonEffect();
    void OnSummon() { SummonEffect(); }

    void StartAnim();
    // A static copy has no drag of its own.
    void SetDraggable(bool isDraggable);
    // Tells the room of the slot that the die has moved to, for a client that rejoins.
    void StoreSlot();

    Ref<Mob> target;
    // Mobs are pooled, so `target` is still the mob that was aimed at only while it bears this id.
    int targetID = 0;
    int shootCount = 0;
    Ref<DiceSlot> diceSlot;
    // On the local player's own board.
    bool isPlayer = false;
    const bool isStatic;
    // Being assassinated: it can no longer be dropped onto another die.
    bool isSealed = false;

private:
    void OnRelayInstantiate(relay::NetworkView& view) override;
    void OnStart() override;
    void OnDisable() override;

    void ArmPips();
    void Subscribe();
    void FadeTo(float alpha);

    void OnPowerUp(int powerUpLevel, bool side, DiceType diceType, bool animate);
    void OnJokerEffect(int slotIndex, DiceType diceType);
    void OnSupplyEffect(int slotIndex, DiceType diceType);
    void OnAssassinPvE(int slotIndex, DiceType diceType);
    void OnTornado(int slotIndex, float time, bool side);
    void OnHurricaneStage(int slotIndex, int stage, bool side);
    void OnSilence(const SkillModel& skill, int bossId);
    void OnMeteor(const SkillModel& skill);
    void OnHypnosis(const SkillModel& skill);
    void OnAssassination(int slotIndex);
    void OnDragging(Ref<Dice> draggedDice);
    void OnDraggingEnd();

    std::shared_ptr<DiceStats> _stats = std::make_shared<DiceStats>();
    Ref<DiceEffects> _diceEffects;
    Subscriptions _subscriptions;
    Tween _fade;
};

// Has every aura and time skill work out anew whom it reaches.
void RaiseAuras();

}  // namespace pipfort
