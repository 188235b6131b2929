/*
 * Counts a pip down to its next shot and fires it. Update runs on every client, but only the
 * master goes on to Step, which waits out attackSpeed, asks for a target and then sends the Fire
 * call. Fire runs wherever that call arrives: it loads a pooled projectile, launches it and
 * restarts the countdown. Critical hits come back as bus events and wait in IsCriticalHit for the
 * next shot.
 */
#include "combat/towers/tower.h"

#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "combat/hits.h"
#include "combat/projectiles/bullet_pooling_objects.h"
#include "combat/projectiles/dice_bullet.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.1f;
constexpr float kPunchVibrato = 10;

}  // namespace

void Tower::OnEnable() {
    if (!dice) dice = Owner().GetInParents<Dice>();
    _relayView = dice->RelayView();
    // The view serves the whole die, so ID must be set before this point: pip 0 listens as part 1,
    // pip 1 as part 2.
    _relayView->Handle(
        kFireCall, [this] { Fire(); }, ViewPart());
    _subscriptions.Add<EventMessage::SendCriticalHit>(this, &Tower::GetCriticalHit);
    _subscriptions.Add<EventMessage::SendTargetPos>(this, &Tower::GetTargetPos);
    _subscriptions.Add<EventMessage::GameOver>(this, &Tower::GameOver);
    _subscriptions.Add<EventMessage::Pause>(this, &Tower::Pause);
    _subscriptions.Add<EventMessage::SetBulletStartPos>(this, &Tower::SetBulletStartPos);
}

void Tower::OnStart() {
    // Adds to a delay that is already set: 0.2 with an interval of 1 gives a first shot after 1.2
    // seconds.
    attackSpeed += dice->AttackSpeed();
}

void Tower::Update() {
    if (_punchSecondsLeft > 0) AdvancePunch();
    if (!_isPaused && !_isGameOver && !dice->IsSilenced() && Realtime().IsMasterClient()) Step();
}

void Tower::Step() {
    if (attackSpeed > 0) {
        // One roll for each shot, on the first frame of the countdown; Fire clears the flag for
        // the next.
        if (!std::exchange(_isCritChanceChecked, true)) GameController::CriticalHit(*this);
        attackSpeed -= Time::Delta();
    } else if (TargetOf(*dice)) {
        CallEverywhere(kFireCall);
        // Cleared only after the call, because Fire has run here by then and handed the die to the
        // projectile.
        dice->target = nullptr;
    } else {
        // A die that never shoots would search the mobs in vain, each frame and for each pip.
        if (dice->Attributes().attackTargetType != DiceAttackTargetType::none)
            GameController::GetMobTarget(*dice);
        attackSpeed = 0;
    }
}

void Tower::Fire() {
    ++dice->shootCount;
    _isCritChanceChecked = false;
    DiceBullet* bullet = TakeBullet();
    // Without a projectile the countdown is not restarted and a pending critical hit is kept, so
    // the master tries again once it has a target.
    if (!bullet) return;
    Load(*bullet);
    IsCriticalHit = false;
    bullet->Launch(_startPos);
    DamageAnim();
    SetAttackSpeed();
}

void Tower::Load(DiceBullet& bullet) {
    bullet.Init(*dice, IsCriticalHit, nullptr);
}

void Tower::SetAttackSpeed() {
    attackSpeed = dice->AttackSpeed();
}

void Tower::CallEverywhere(const char* name) {
    _relayView->Call(name, relay::Recipients::All, {}, ViewPart());
}

DiceBullet* Tower::TakeBullet() const {
    return GameSceneManager::Instance()->bulletPoolingObjects->GetPooledObject(dice->Type());
}

// Stepped by hand: a tween for each shot would be hundreds of allocations a second.
void Tower::DamageAnim() {
    if (_punchSecondsLeft <= 0) _punchSecondsLeft = kPunchSeconds;
}

void Tower::AdvancePunch() {
    _punchSecondsLeft -= Time::Delta();
    // The clamp makes the last step end at scale 1 exactly. With 0.95 left the sine is at its
    // first peak, and the scale is 1 + 0.5 * 0.95 = 1.475.
    const float left = Clamp01(_punchSecondsLeft / kPunchSeconds);
    Owner().SetScale(1 + kPunch * left * std::sin((1 - left) * std::numbers::pi_v<float> * kPunchVibrato));
}

void Tower::GetCriticalHit(int diceIndex, int towerID, bool isPlayer) {
    // The event reaches the pips of all dice, so die, side and pip must all match.
    if (towerID == ID && dice->IsAt(diceIndex, isPlayer)) IsCriticalHit = true;
}

void Tower::GetTargetPos(float distance, int diceIndex, int towerID, bool isPlayer) {
    if (towerID == ID && dice->IsAt(diceIndex, isPlayer)) targetPos = distance;
}

}  // namespace pipfort
