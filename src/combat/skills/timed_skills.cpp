/*
 * Runs one coroutine for each skill, started on the first frame, which waits for a period taken
 * from the die's effects and then casts. Growth casts once, and the others repeat. Tornado,
 * blizzard and hurricane keep their timers on every client but act only on the master, which
 * applies the effect to its own copy and sends it over the relay. The side is inverted in what is
 * sent, because one client's own board is the opponent's board on the other.
 */
#include "combat/skills/timed_skills.h"

#include "app/animation_event_actions.h"
#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/realtime/realtime.h"
#include "battle/realtime/relay_events.h"
#include "combat/flashes.h"
#include "combat/hits.h"
#include "engine/base/numbers.h"
#include "engine/motion/animator.h"
#include "popups/battle/info_popup.h"

namespace pipfort {
namespace {

constexpr float kGrowthSeconds = 0.6f;
constexpr float kBlizzardRadius = 3;

void AddGrowthClip(Object& visual) {
    // The event sits at the very end of the clip, so the die is replaced only when the animation
    // has played out.
    visual.Add<Animator>(
        std::vector<Clip>{{"Growth", kGrowthSeconds, {{kGrowthSeconds, "DisableAnimator"}}, false, {}}});
    visual.Add<AnimationEventActions>();
}

}  // namespace

void TimedSkill::OnStart() {
    _subscriptions.Add<EventMessage::GameOver>(this, &TimedSkill::GameOver);
    StartRoutine(Run());
}

Routine DiceGrowthSkill::Run() {
    co_await WaitSeconds(_dice.Effect2());
    // A die at the top grade has no next grade to grow into, so the routine ends for good.
    if (_dice.CurrentGrade() == kMaxDiceGrade) co_return;
    while (_dice.IsSilenced()) co_await NextFrame();

    Object& visual = Object::Instantiate({{}, "combat/Growth", AddGrowthClip}, &Owner());
    visual.SetLocalPosition({});
    // The clip's event comes back through this subscription, and that call makes the replacement,
    // not Run.
    visual.Get<AnimationEventActions>()->OnDisableAnimator.Subscribe(this,
                                                                     &DiceGrowthSkill::OnDisableAnimator);
}

void DiceGrowthSkill::OnDisableAnimator() {
    // Taken before the die is destroyed, as the new die goes into the same slot.
    const Ref<DiceSlot> slot = _dice.diceSlot;
    // Only its owner can destroy the die; the other client sees it replaced.
    if (!Realtime().Destroy(Owner())) return;
    GameController::GetDice(_dice.CurrentGrade() + 1, slot, !_dice.isPlayer, true, DiceType::none, false);
}

Routine DiceResourceSkill::Run() {
    while (!_isGameOver) {
        // The period is read anew in each round, so a changed effect counts from the next wait on.
        co_await WaitSeconds(_dice.Effect2());
        while (_dice.IsSilenced()) co_await NextFrame();
        const float gain = GradedEffect1(*_dice.Stats());
        // SP are whole numbers and the fraction is dropped: a gain of 12.7 pays 12.
        GameController::PlusSP(TruncateToInt(gain), _dice.isPlayer);
        // Over the die, also while a finger drags it away from its slot.
        GameController::InfoPopup("+", gain, kSpGainLook.fontSize, Owner().WorldPosition(), kSpGainLook.color,
                                  false);
    }
}

Routine DiceTornadoSkill::Run() {
    while (!_isGameOver) {
        co_await WaitSeconds(_dice.Effect2());
        // Checked after the wait, not before the loop, so a client that becomes master in the
        // meantime casts at its next turn.
        if (!Realtime().IsMasterClient()) continue;
        _dice.TornadoEffect(_dice.Effect1());
        relay_event::kTornado.Send(_dice.diceSlot->index, _dice.Effect1(), !_dice.isPlayer);
    }
}

void DiceBlizzardSkill::OnStart() {
    // Subscribed before the base starts Run. This is how the client that is not the master gets to
    // show the flash for a cast it did not make.
    _subscriptions.Add<EventMessage::SendBlizzardEffect>(this, &DiceBlizzardSkill::BlizzardEffect);
    TimedSkill::OnStart();
}

Routine DiceBlizzardSkill::Run() {
    const float period = _dice.Effect2();
    const float slow = GradedEffect1(*_dice.Stats()) / kPercent;
    while (true) {
        co_await WaitSeconds(period);
        while (_dice.IsSilenced()) co_await NextFrame();
        if (!Realtime().IsMasterClient()) continue;

        // Used twice. The local event needs only this client's side, so the id is 0. For the other
        // client the id becomes the slot and the side is inverted, which lets IsAt find its copy
        // of the die.
        SkillModel frost{0, _dice.isPlayer, slow, _dice.Effect3(), 0, 0};
        EventController::Invoke<EventMessage::SendBlizzard>(frost);
        StartEffect();
        frost.id = _dice.diceSlot->index;
        frost.isP = !_dice.isPlayer;
        relay_event::kBlizzard.Send(frost);
    }
}

void DiceBlizzardSkill::BlizzardEffect(const SkillModel& skill) {
    if (_dice.IsAt(skill.id, skill.isP)) StartEffect();
}

void DiceBlizzardSkill::StartEffect() const {
    // The board's centre comes in canvas units, and the flash is placed in world units.
    Flashes::Show(Flash::Blizzard, field::BoardCenter(_dice.isPlayer) / kCanvasUnitsPerWorldUnit,
                  kBlizzardRadius);
}

Routine DiceHurricaneSkill::Run() {
    // The stages go 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. The stage advances on every client,
    // so a new master carries on from its own count.
    for (int stage = kCalm; !_isGameOver; stage = stage % kStorm + 1) {
        if (Realtime().IsMasterClient()) {
            const int slot = _dice.diceSlot->index;
            _dice.HurricaneEffect(stage);
            relay_event::kHurricaneStage.Send(slot, stage, !_dice.isPlayer);
            // Tells the tower on this client, which makes its shots critical during the storm
            // stage.
            EventController::Invoke<EventMessage::SendHurricaneTower>(slot, stage, _dice.isPlayer);
        }
        co_await WaitSeconds(SecondsOf(stage));
    }
}

float DiceHurricaneSkill::SecondsOf(int stage) const {
    if (stage == kCalm) return _dice.Effect1();
    return stage == kGale ? _dice.Effect2() : _dice.Effect3();
}

}  // namespace pipfort
