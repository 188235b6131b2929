// How a boss's curse names a die to the other client. The slot alone will not do: while the event is on its
// way the die's owner may merge or swap it, and the two clients would then curse different dice for good.
#pragma once

#include <optional>

#include "battle/records/skill_model.h"

namespace pipfort {

class Dice;

// Besides slot and side it bears, as `v4`, the number under which the room knows the die.
SkillModel AddressOf(const Dice& dice, float value = 0);

// A received address with the slot where its die stands now; nothing when the die has gone. One without a
// number means whatever stands on its slot.
std::optional<SkillModel> UpToDate(SkillModel address);

}  // namespace pipfort
