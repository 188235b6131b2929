// The two boss skills that replace dice, as the client that owns the board carries them out.
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace pipfort {

class BoardCurses final : public Tracked {
public:
    // A die of the lowest grade is lost, and an empty slot skipped.
    static void Degrade(bool isPlayer, const std::vector<int>& slotIndexes);
    static void Mutate(bool isPlayer);

    // What the master asks of the local player's board. There is one listener for the match, not one for each
    // boss, so that a request is met exactly once however many bosses walk.
    void OnDegrade(const std::vector<int>& slotIndexes) { Degrade(true, slotIndexes); }
    void OnMutation() { Mutate(true); }
};

}  // namespace pipfort
