// Which mob a die shoots at. It runs for every shot, so it walks the pool and neither sorts nor allocates.
#pragma once

#include <vector>

#include "battle/dice/dice_attributes.h"
#include "engine/base/ref.h"

namespace pipfort {

class Mob;

class MobTargeting {
public:
    // Null when there is nothing to aim at. Ties go to the mob that comes first in the pool.
    Mob* Choose(const std::vector<Ref<Mob>>& pool, const DiceAttributes& dice, bool isPlayer);

private:
    void FindCandidates(const std::vector<Ref<Mob>>& pool, bool isPlayer);
    void KeepStrongest();
    Mob* Leading(DiceType type) const;
    Mob* AtRandom(DiceType type) const;

    // Kept between shots only for its memory.
    std::vector<Mob*> _candidates;
};

}  // namespace pipfort
