#include "combat/skills/dice_nuclear_skill.h"

#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/relay_events.h"
#include "combat/hits.h"
#include "combat/projectiles/bullet_pooling_objects.h"
#include "combat/projectiles/shell_bullets.h"
#include "engine/base/log.h"
#include "mobs/mob.h"

namespace pipfort {

void DiceNuclearSkill::OnEnable() {
    _subscriptions.Add<EventMessage::SendNuclear>(this, &DiceNuclearSkill::SendNuclear);
}

void DiceNuclearSkill::NuclearLaunch(int grade) {
    GameController::GetMobTarget(_dice);
    const Mob* target = TargetOf(_dice);
    // The die is left to the merge, which destroys it for both clients right after: destroyed here, it would
    // be dead before the merge could tell the other client.
    if (!target) return;
    Launch(grade, target->Distance());
    if (_dice.isPlayer) relay_event::kNuclear.Send({_dice.diceSlot->index, grade, false, target->Distance()});
}

void DiceNuclearSkill::SendNuclear(const NuclearBulletModel& warhead) {
    if (!_dice.IsAt(warhead.idx, warhead.isP)) return;
    if (warhead.grd < 1 || warhead.grd > 2 * kMaxDiceGrade)
        return Log::Error("No warhead has the grade {}", warhead.grd);
    Launch(warhead.grd, warhead.dist);
}

void DiceNuclearSkill::Launch(int grade, float distance) const {
    DiceBullet* bullet = GameSceneManager::Instance()->bulletPoolingObjects->GetPooledObject(_dice.Type());
    if (auto* warhead = dynamic_cast<NuclearBullet*>(bullet)) {
        warhead->LaunchWarhead(_dice, Owner().WorldPosition(), distance, grade);
    }
}

}  // namespace pipfort
