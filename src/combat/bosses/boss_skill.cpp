/*
 * Takes one boss skill through each of the mob's lives in the pool. OnEnable subscribes and hands
 * the skill to BossSkillInit, and Init sets the _isReady flag that lets Update count. The delay
 * leads to the first cast and the cooldown to later ones, and the clip's two callbacks then bring
 * the effect and give the speed back. OnDisable drops the subscriptions and the flag, so the next
 * life needs its row again.
 */
#include "combat/bosses/boss_skill.h"

#include "api/tables/mob_rows.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "engine/runtime/time.h"
#include "mobs/mob.h"
#include "mobs/mob_clip.h"

namespace pipfort {
namespace {

constexpr float kCastSeconds = 1.3f;

}  // namespace

int BossSkill::BossId() const {
    return _mob.ID;
}

SkillModel BossSkill::BossAddress(float value) const {
    // The side is flipped because the boss stands on the opposite side in the other client's view,
    // which lets OnBossSkillUse compare it unchanged.
    return {.id = _mob.ID, .isP = !_mob.isPlayer, .v1 = value};
}

void BossSkill::OnEnable() {
    // The pool is only making the copy.
    if (std::exchange(_justCreated, false)) return;
    _subscriptions.Add<EventMessage::GameOver>(this, &BossSkill::GameOver);
    _subscriptions.Add<EventMessage::BossSkillUse>(this, &BossSkill::OnBossSkillUse);
    _casted = false;
    _isFirstFrame = true;
    GameController::BossSkillInit(_skillStringId, *this);
}

void BossSkill::OnDisable() {
    _subscriptions.Clear();
    _isReady = false;
    if (_skillEffect) _skillEffect->SetActive(false);
}

void BossSkill::Init(const ParloTableBossSkillsItem& row) {
    _currentDelay = row.delay;
    _cooldown = row.cooldown;
    _param1 = row.param1;
    _param2 = row.param2;
    _isReady = true;
}

void BossSkill::Update() {
    if (std::exchange(_isFirstFrame, false)) OnFirstFrame();
    if (!_isReady || _isGameOver || !Realtime().IsMasterClient() || (_casted && _cooldown <= 0)) return;
    // A reference, so that the countdown is written back to whichever timer is current.
    float& remaining = _casted ? _currentCooldown : _currentDelay;
    if (remaining > 0) {
        remaining -= Time::Delta();
    } else {
        StartAnim();
    }
}

void BossSkill::StartAnim() {
    relay_event::kBossSkillUse.Send(BossAddress());
    _casted = true;
    _currentCooldown = _cooldown;
    ShowCast();
    _mob.skillCastSpeedMod = 0;
}

void BossSkill::OnBossSkillUse(const SkillModel& skill) {
    Log::Error("boss id = {}", _mob.ID);
    if (skill.id == _mob.ID && skill.isP == _mob.isPlayer) ShowCast();
}

AnimationEventActions& BossSkill::AddCastClip() {
    AnimationEventActions& clip = AddMobClip(Owner(), "BossCast", kCastSeconds, kCastFrame);
    clip.Owner().Set("type", _mob.mobType);
    return clip;
}

void BossSkill::ShowCast() {
    // The callbacks are subscribed only when the clip is made. Later casts reuse it, and
    // subscribing again would run the effect twice.
    if (!_skillEffect) {
        AnimationEventActions& clip = AddCastClip();
        clip.OnCastSkill.Subscribe(this, &BossSkill::OnCastSkill);
        clip.OnDisableObject.Subscribe(this, &BossSkill::RecoverSpeed);
        _skillEffect = clip.Owner();
    }
    _skillEffect->SetActive(true);
}

void BossSkill::OnCastSkill() {
    // The master is asked for anew, as the role may have moved since the cast began.
    if (Realtime().IsMasterClient() && !_isGameOver) Cast();
}

void BossSkill::RecoverSpeed() {
    _mob.skillCastSpeedMod = 1;
}

void BossSkill::RecoverState(float delay, float cd, bool casted) {
    // Before Init has run, a restored delay would be overwritten by the row's, so the timers wait
    // a frame.
    if (_isReady) return SetTimers(delay, cd, casted);
    StartRoutine(RecoverStateRoutine(delay, cd, casted));
}

Routine BossSkill::RecoverStateRoutine(float delay, float cd, bool casted) {
    co_await NextFrame();
    SetTimers(delay, cd, casted);
}

void BossSkill::SetTimers(float delay, float cd, bool casted) {
    _currentDelay = delay;
    _currentCooldown = cd;
    _casted = casted;
}

}  // namespace pipfort
