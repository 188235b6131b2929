#include "combat/bosses/boss_own_skills.h"

#include <array>

#include "battle/game_controller.h"
#include "battle/realtime/relay_events.h"
#include "engine/motion/animator.h"
#include "mobs/mob.h"
#include "mobs/mob_clip.h"

namespace pipfort {
namespace {

constexpr float kShortestRush = 0.01f;

struct Minion {
    int type;
    float startPoint;
    bool isBig;
};

constexpr std::array<Minion, 3> kMinions{{{2, 0.7f, true}, {1, 0.9f, false}, {1, 1.2f, false}}};

}  // namespace

void BossHealSkill::Cast() {
    const float amount = _param1 * _mob.StartHp();
    relay_event::kHeal.Send(BossAddress(amount));
    _mob.HealEffect(amount);
}

void BossDispellSkill::Cast() {
    relay_event::kDispell.Send(BossAddress());
    relay_event::kRemoveSkillProps.Send(!_mob.isPlayer);
    _mob.DispellEffect();
    EventController::Invoke<EventMessage::RemoveSkillProps>(_mob.isPlayer);
}

// The second after the cast frame is the rush. It is stretched to the rush's length, so the clip's end, which
// gives the boss its own speed back, is the rush's end too.
AnimationEventActions& BossRushSkill::AddCastClip() {
    return AddMobClip(Owner(), "BossRush", kCastFrame + 1, kCastFrame);
}

void BossRushSkill::StartAnim() {
    BossSkill::StartAnim();
    _currentCooldown += _param2;
}

void BossRushSkill::OnCastSkill() {
    SetClipSpeed(1 / std::max(_param2, kShortestRush));
    _mob.skillCastSpeedMod = _param1;
}

void BossRushSkill::RecoverSpeed() {
    BossSkill::RecoverSpeed();
    SetClipSpeed(1);
}

void BossRushSkill::SetClipSpeed(float speed) {
    if (_skillEffect) _skillEffect->Get<Animator>()->SetSpeed(speed);
}

// Counted among its own summons, the boss keeps its side of the wave open when one of them dies.
void BossSummonSkill::OnFirstFrame() {
    _mob.mobSummonType = MobSummonType::COBRA;
}

void BossSummonSkill::Cast() {
    for (const Minion& minion : kMinions) {
        const float hp = (minion.isBig ? _param2 : _param1) * _mob.HP();
        if (hp > 1)
            GameController::SpawnMob(_mob.isPlayer, 1, MobSummonType::COBRA, minion.type, minion.startPoint,
                                     hp);
    }
}

}  // namespace pipfort
