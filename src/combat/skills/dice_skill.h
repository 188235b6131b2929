// The base of what a die on a board does besides shooting. Every client runs the skills of both boards.
#pragma once

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"

namespace pipfort {

class Dice;
class DiceSlot;
struct SkillModel;

class DiceSkill : public Component {
public:
    explicit DiceSkill(Object& owner);

protected:
    // The die has left a match that goes on; not called when the whole scene goes.
    virtual void OnLeftBoard() {}
    void OnDisable() override;

    // The middle of the die's slot, in world units, wherever a finger may hold the die.
    Vec2 Home() const;
    // The slots beside, above and below one of this die's board.
    std::vector<Ref<DiceSlot>> NeighboursOf(const DiceSlot& slot) const;

    Dice& _dice;
    Subscriptions _subscriptions;
};

// A skill that works all the time, except from a boss's silence until the boss that silenced it last
// lifts it.
class StandingSkill : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

    // The boss whose end it waits for, or 0 while it works.
    int SilencedBy() const { return _bossId.value_or(0); }

protected:
    void OnEnable() override;
    virtual void Resume() = 0;
    virtual void Suspend() = 0;
    bool IsSilenced() const { return _bossId.has_value(); }
    void ForgetSilence() { _bossId.reset(); }

private:
    void OnSilence(const SkillModel& skill, int bossId);
    void OnRemoveSilence(int bossId);

    std::optional<int> _bossId;
};

}  // namespace pipfort
