// One monster on its lane. It is pooled, so whoever keeps a mob keeps its ID too and asks `Is(id)`. The
// master client walks it by its own speed, takes its hit points and removes it; the other one follows the
// sync.
#pragma once

#include <memory>
#include <vector>

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "battle/mob_summon_type.h"
#include "mobs/mob_effects.h"
#include "mobs/path/spline_walker.h"
#include "relay/network_view.h"

namespace pipfort {

class BossSkill;
struct ParloTableEnemiesItem;
struct SkillModel;
struct TeleportSkillModel;

// Anything but `common` counts as a boss.
enum class MobRarityType { common = 0, miniBoss = 1, boss = 2 };

// In percent of the path: where a mob has left the gate and can be shot at, and where it has arrived.
inline constexpr float kMobInPlayProgress = 5;
inline constexpr float kMobArrivalProgress = 100;

class Mob final : public Component, public relay::InstantiateListener {
public:
    // Its picture is `size` canvas units wide and high, and its body a little smaller.
    Mob(Object& owner, int type, MobRarityType rarity, float size);

    // Does nothing while the match is paused or over. `specialMod` and `startPoint` are a summon's, `absHp` a
    // cobra summon's.
    void Init(int lane, int id, int wave, bool laid, std::shared_ptr<const ParloTableEnemiesItem> row,
              MobSummonType summonType, float specialMod, float startPoint, float absHp);
    // Takes the mob off the field of both clients. For the master.
    void Despawn();
    // What a sync says, for the other client.
    void Follow(float syncedSpeed, float distance);

    bool IsActive() const { return Owner().IsActive(); }
    // Still the mob that had this id, and still on the field.
    bool Is(int id) const { return ID == id && IsActive(); }
    bool IsBoss() const { return mobRarityType != MobRarityType::common; }
    // A boss wave goes on while such a mob walks.
    bool HoldsBossWave() const { return IsBoss() || mobSummonType == MobSummonType::COBRA; }

    // How far it has walked, in world units and in whole percent.
    float Distance() const { return splineWalker.currentDistance; }
    float Progress() const { return splineWalker.progress; }
    Vec2 WorldPosition() const { return Owner().WorldPosition(); }

    float HP() const { return _hp; }
    void SetHP(float hp);
    // Where its health label lies on the canvas, and the part of its picture that hides the labels of mobs
    // behind it, as Mob.qml lays them out, for the mob at `at` on the canvas: its own position, read once.
    Rect HpLabelArea(Vec2 at) const;
    Rect PictureArea(Vec2 at) const;
    bool IsHpLabelShown() const { return _isHpLabelShown; }
    // A hidden label is not kept up to date: it shows the latest health again when it is shown.
    void ShowHpLabel(bool shown);
    // What a mob of this row and wave starts with, before any rounding.
    float StartHp() const;

    // The master calls an effect here and then announces it; the other client's mob hears it on the bus.
    MobEffects& Effects() const { return _mobEffects; }
    void DamageAnim() { _mobEffects.DamageAnim(); }
    void DeathEffect() { _mobEffects.DeathEffect(); }
    void DispellEffect() { _mobEffects.Init(); }
    void ButcherEffect(float damage) { _mobEffects.ButcherEffect(damage); }
    void DecelerationEffect(DiceType type, float slow, float cap) {
        _mobEffects.DecelerationEffect(type, slow, cap);
    }
    void StunEffect(float duration) { _mobEffects.StunEffect(duration); }
    void InfectEffect(float damage, float cd, float cloudTTL, float size, bool isHypnotized) {
        _mobEffects.InfectEffect(damage, cd, cloudTTL, size, isHypnotized);
    }
    void HealEffect(float value) { _mobEffects.HealEffect(value); }
    void PoisonEffect(float damage, float cd, bool isHypnotized) {
        _mobEffects.PoisonEffect(damage, cd, isHypnotized);
    }
    void VampireEffect(float manaCount, float cd) { _mobEffects.VampireEffect(manaCount, cd); }
    void CrackEffect(float effect) { _mobEffects.CrackEffect(effect); }
    void TeleportEffect() { _mobEffects.TeleportEffect(); }
    void BossStartEffect() { _mobEffects.BossStartEffect(); }
    void RecoverState(const MobSyncEffectsModel& record) { _mobEffects.RecoverState(record); }

    bool IsPoisoned() const { return _mobEffects.isPoisoned; }
    bool IsVampired() const { return _mobEffects.isVampired; }
    bool IsCracked() const { return _mobEffects.isCracked; }
    float CrackedModifier() const { return _mobEffects.crackModifier; }
    bool HasTeleported() const { return _mobEffects.hasTeleported; }
    bool IsInfected() const { return _mobEffects.isInfected; }
    const MobSyncEffectsModel& EffectSyncObject() const { return _mobEffects.effectsModel; }

    const int mobType;
    const float size;
    SplineWalker& splineWalker;
    std::vector<Ref<BossSkill>> bossSkills;
    MobRarityType mobRarityType;
    MobSummonType mobSummonType = MobSummonType::DEFAULT;
    // Unique in the match; 0 while pooled.
    int ID = 0;
    int spReward = 0;
    int waveCount = 0;
    // The base speed on the master, and the synced one on the other client.
    float speed = 0;
    // 0 while a boss casts, above 1 while it rushes.
    float skillCastSpeedMod = 1;
    // What the other client eases the mob towards.
    float finalDistance = 0;
    // From leaving the gate until a second after it has gone, which keeps the pool from handing it out.
    bool isUsing = false;
    // Thrown back: killed on the other path.
    bool isLaid = false;
    bool canBeLaid = false;
    // On the local player's path.
    bool isPlayer = false;

    // Where a mob that has not been synced yet, or waits in the pool, is taken to be.
    static constexpr float kRestDistance = 0.1f;

private:
    void OnRelayInstantiate(relay::NetworkView& view) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void Update() override;

    bool SetUpFrom(const relay::NetworkView& view);
    void TakeStats(float specialMod, float absHp);
    // Unless due, a change waits while the label has only just changed.
    void ShowHP(bool isDue = false);
    void Walk();
    void Arrive();
    void AwaitMastersWord();
    Routine OnDisableRoutine();

    bool IsAddressed(int id, bool side) const { return Is(id) && isPlayer == side; }
    bool IsAddressed(const SkillModel& skill) const;
    void Pause(bool paused) { _isPaused = paused; }
    void GameOver() { _isGameOver = true; }
    void OnMasterClientSwitched(const std::string& userId);
    void OnDeath(int id, bool side);
    void OnStun(int id, float duration, bool side);
    void OnInfect(const SkillModel& skill);
    void OnPoison(const SkillModel& skill);
    void OnVampire(const SkillModel& skill);
    void OnCrack(const SkillModel& skill);
    void OnButcher(const SkillModel& skill);
    void OnBlizzard(const SkillModel& skill);
    void OnTeleport(const TeleportSkillModel& skill);
    void OnDispell(const SkillModel& skill);
    void OnHeal(const SkillModel& skill);

    MobEffects& _mobEffects;
    const MobRarityType _templateRarity;
    std::shared_ptr<const ParloTableEnemiesItem> _mobAttributes;
    Subscriptions _subscriptions;
    RoutineTaskPtr _reset;
    float _hp = 0;
    float _vouchedSeconds = 0;
    int _shownHp = -1;
    int _shownHpDigits = 0;
    double _hpShownAt = 0;
    bool _isHpLabelShown = true;
    bool _isGameOver = false;
    bool _isPaused = false;
    bool _justCreated = true;
};

}  // namespace pipfort
