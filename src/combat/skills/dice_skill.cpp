/*
 * Ties a skill to the die on the same object and handles what skills share: dropping
 * subscriptions, finding slots and answering a boss's silence. StandingSkill turns the silence
 * events into calls of Suspend and Resume, which derived skills fill in.
 */
#include "combat/skills/dice_skill.h"

#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"
#include "battle/records/skill_model.h"
#include "engine/scene/scene_manager.h"

namespace pipfort {

// The die must already be on the object when a skill is added, as the result of Get is
// dereferenced at once.
DiceSkill::DiceSkill(Object& owner) : Component(owner), _dice(*owner.Get<Dice>()) {}

void DiceSkill::OnDisable() {
    _subscriptions.Clear();
    if (!SceneManager::IsUnloading() && _dice.diceSlot) OnLeftBoard();
}

Vec2 DiceSkill::Home() const {
    return _dice.diceSlot->Owner().WorldPosition();
}

DiceSlots DiceSkill::NeighboursOf(const DiceSlot& slot) const {
    DiceSlots neighbours;
    for (const Ref<DiceSlot>& other : GameSceneManager::Instance()->Field(_dice.isPlayer)) {
        // Exactly one step along one axis: from (1, 1) that gives (0, 1) and (2, 1), (1, 0) and
        // (1, 2), but no diagonals.
        if (std::abs(other->x - slot.x) + std::abs(other->y - slot.y) == 1) neighbours.push_back(other);
    }
    return neighbours;
}

void StandingSkill::OnEnable() {
    _subscriptions.Add<EventMessage::SendSilence>(this, &StandingSkill::OnSilence);
    _subscriptions.Add<EventMessage::RemoveSilence>(this, &StandingSkill::OnRemoveSilence);
}

void StandingSkill::OnSilence(const SkillModel& skill, int bossId) {
    // Unlike its die, it answers to the latest of two bosses: in co-op both may silence it.
    if (!_dice.IsAt(skill.id, skill.isP)) return;
    // Stored before Suspend, since an override may ask IsSilenced. OnRemoveSilence clears it
    // before Resume for the same reason.
    _bossId = bossId;
    Suspend();
}

void StandingSkill::OnRemoveSilence(int bossId) {
    // If boss 5 and then boss 7 silence the die, the lift from 5 is ignored and the one from 7
    // resumes the skill.
    if (_bossId != bossId) return;
    _bossId.reset();
    Resume();
}

}  // namespace pipfort
