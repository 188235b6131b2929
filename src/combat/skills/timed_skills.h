// The skills that work on a timer. The timers run on every client, so that a die goes on casting when the
// master changes; a cast that decides combat is made, and announced, only by the master.
#pragma once

#include "combat/skills/dice_skill.h"

namespace pipfort {

class TimedSkill : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

protected:
    void OnStart() override;
    // From the die's first frame, for as long as it stands.
    virtual Routine Run() = 0;

    bool _isGameOver = false;

private:
    void GameOver() { _isGameOver = true; }
};

// After a while its die becomes a die of the next grade, of any type of the deck.
class DiceGrowthSkill final : public TimedSkill {
public:
    using TimedSkill::TimedSkill;

private:
    Routine Run() override;
    void OnDisableAnimator();
};

// Pays its side SP.
class DiceResourceSkill final : public TimedSkill {
public:
    using TimedSkill::TimedSkill;

private:
    Routine Run() override;
};

// Speeds its own die up for a moment, silenced or not.
class DiceTornadoSkill final : public TimedSkill {
public:
    using TimedSkill::TimedSkill;

private:
    Routine Run() override;
};

// Lays frost on every mob of its side. Period and slow are those of the die's first frame.
class DiceBlizzardSkill final : public TimedSkill {
public:
    using TimedSkill::TimedSkill;

private:
    void OnStart() override;
    Routine Run() override;
    void BlizzardEffect(const SkillModel& skill);
    void StartEffect() const;
};

// Takes its die through three stages, round and round.
class DiceHurricaneSkill final : public TimedSkill {
public:
    using TimedSkill::TimedSkill;

    static constexpr int kCalm = 1;
    static constexpr int kGale = 2;
    static constexpr int kStorm = 3;

private:
    Routine Run() override;
    float SecondsOf(int stage) const;
};

}  // namespace pipfort
