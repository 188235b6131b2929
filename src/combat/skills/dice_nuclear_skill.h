// The warhead that a nuclear die launches when it is merged. The client that merges launches it, and has the
// other one launch the same from its copy of the die.
#pragma once

#include "combat/skills/dice_skill.h"

namespace pipfort {

struct NuclearBulletModel;

class DiceNuclearSkill final : public DiceSkill {
public:
    using DiceSkill::DiceSkill;

    // With the sum of the grades of the nuclear dice in the merge. Without a mob to aim at, nothing flies.
    void NuclearLaunch(int grade);

private:
    void OnEnable() override;
    void SendNuclear(const NuclearBulletModel& warhead);
    void Launch(int grade, float distance) const;
};

}  // namespace pipfort
