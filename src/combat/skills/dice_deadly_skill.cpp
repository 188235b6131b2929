/*
 * Puts a tombstone at a world position under the scene's skill parent. Once enabled it runs its
 * own routine, which punches its scale and then destroys the object, so the caller has nothing to
 * clean up.
 */
#include "combat/skills/dice_deadly_skill.h"

#include "battle/game_scene_manager.h"
#include "engine/motion/tween.h"

namespace pipfort {
namespace {

constexpr Vec2 kPunch{0.5f, 0.5f};
constexpr float kPunchSeconds = 0.2f;
constexpr float kLifeSeconds = 2;

}  // namespace

void DiceDeadlySkill::Create(Vec2 worldPosition) {
    Object& parent = *GameSceneManager::Instance()->skillParent;
    Object::Instantiate<DiceDeadlySkill>("mobs/Tombstone", &parent).Owner().SetWorldPosition(worldPosition);
}

Routine DiceDeadlySkill::LifeTimeRoutine() {
    // Not awaited, so the two seconds of life are counted from the start of the punch.
    Tween::PunchScale(Owner(), kPunch, kPunchSeconds);
    co_await WaitSeconds(kLifeSeconds);
    Owner().Destroy();
}

}  // namespace pipfort
