// One of the fifteen places of a board. Dropping a die on it starts a merge with the die that stands there.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

class Dice;

class DiceSlot final : public Component {
public:
    DiceSlot(Object& owner, int index);

    // Makes this the die's slot and stands the die in it.
    void Place(Dice& placedDice);
    void Vacate();

    // `dragged` is whatever the finger has let go of here.
    void OnDrop(Object* dragged);
    void OnMerge(Dice& placedDice);

    const int index;
    const int x;
    const int y;
    // A die vacates its slot when it is destroyed.
    bool isSlotTaken = false;
    Ref<Dice> dice;
};

// A board, in the order of the slots' indices.
using DiceSlots = std::vector<Ref<DiceSlot>>;

// Gives an object the slots of one side; only the local player's take drops.
DiceSlots BuildBoard(Object& board, bool isPlayer);

DiceSlots FreeSlots(const DiceSlots& board);
// The dice that stand on a board, in the order of their slots.
std::vector<Ref<Dice>> DiceOn(const DiceSlots& board);
// Null for an index that is not on the board.
Ref<DiceSlot> SlotAt(const DiceSlots& board, int index);

}  // namespace pipfort
