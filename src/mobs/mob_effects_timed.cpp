// The effects that take a moment to play out: the two marks, the dissolves and the flinch.
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "combat/skills/dice_deadly_skill.h"
#include "mobs/mob.h"
#include "mobs/mob_clip.h"

namespace pipfort {
namespace {

constexpr float kButcherMarkSeconds = 0.5f;
constexpr float kDeathMarkSeconds = 0.6f;
constexpr float kDissolveSeconds = 1.3f;
constexpr float kTeleportDistance = 0.7f;
constexpr float kLethalDamage = -1;
constexpr Vec2 kPunch{0.3f, 0.3f};
constexpr float kPunchSeconds = 0.2f;

// The master may go before it has removed the mob, which would then stand unseen for good.
Routine DespawnOnceMaster(Ref<Mob> mob) {
    while (!Realtime().IsMasterClient()) co_await NextFrame();
    mob->Despawn();
}

}  // namespace

void MobEffects::ButcherEffect(float damage) {
    if (!_mob.IsActive()) return;
    if (!_butcherEffect) {
        AnimationEventActions& mark = AddMobClip(Owner(), "ButcherMark", kButcherMarkSeconds);
        mark.OnDisableObject.Subscribe(this, &MobEffects::OnButcherMarkEnded);
        _butcherEffect = mark.Owner();
    }
    _butcherDamage = damage;
    _butcherEffect->SetActive(true);
}

void MobEffects::OnButcherMarkEnded() {
    if (Realtime().IsMasterClient()) GameController::OnDamage(_butcherDamage, false, _mob);
}

void MobEffects::DeathEffect() {
    if (!_mob.IsActive()) return;
    if (!_deathEffect) {
        AnimationEventActions& mark = AddMobClip(Owner(), "DeathMark", kDeathMarkSeconds);
        mark.OnDisableObject.Subscribe(this, &MobEffects::StrikeDead);
        _deathEffect = mark.Owner();
    }
    _mob.speed = 0;
    _isDeath = true;
    _deathEffect->SetActive(true);
}

// Once: when the mark has played, or when the mob goes before that.
void MobEffects::StrikeDead() {
    if (!std::exchange(_isDeath, false)) return;
    DiceDeadlySkill::Create(_mob.WorldPosition());
    if (_mob.HP() > 0) GameController::OnDamage(kLethalDamage, false, _mob);
}

Tween MobEffects::Dissolve(float from, float to) {
    _dissolve.Kill();
    Show("dissolve", from);
    _dissolve = Tween::Value(from, to, kDissolveSeconds, [this](float amount) { Show("dissolve", amount); });
    return _dissolve.OwnedBy(this);
}

void MobEffects::TeleportEffect() {
    if (hasTeleported || _isLeaving || !_mob.IsActive()) return;
    hasTeleported = effectsModel.hasTeleported = true;
    Dissolve(0, 1).OnComplete([this] {
        // The other client would else be drawn back up the path until the next sync.
        _mob.finalDistance = _mob.splineWalker.currentDistance = kTeleportDistance;
        Dissolve(1, 0).OnComplete([this] { Show("teleported", hasTeleported); });
    });
}

void MobEffects::RecoverTeleportState() {
    TakeHold(hasTeleported, "teleported");
}

void MobEffects::BossStartEffect() {
    if (!_mob.IsActive() || std::exchange(_isLeaving, true)) return;
    stunModifier = 0;
    Dissolve(0, 1).OnComplete([this] { StartRoutine(DespawnOnceMaster(_mob)); });
}

void MobEffects::PortalShowEffect() {
    if (!hasTeleported) Dissolve(1, 0);
}

void MobEffects::DamageAnim() {
    if (_mob.IsActive() && !_punch.IsActive()) _punch = Tween::PunchScale(Owner(), kPunch, kPunchSeconds, 1);
}

}  // namespace pipfort
