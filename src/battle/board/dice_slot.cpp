/*
 * Keeps dice and slots linked, builds the boards and starts merges. A drop passes from DropTarget
 * to OnDrop, which filters it, and on to OnMerge, which looks up the action for the two dice.
 * BuildBoard adds slots in index order, and SlotAt relies on this when it uses the index as a
 * position in the vector.
 */
#include "battle/board/dice_slot.h"

#include "battle/board/merge_dictionary.h"
#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "engine/base/log.h"
#include "engine/ui/pointer.h"

namespace pipfort {
namespace {

class DropTarget final : public Component, public IDropHandler {
public:
    using Component::Component;

private:
    void OnDrop(const PointerEvent& event) override { Owner().Get<DiceSlot>()->OnDrop(event.dragged.Get()); }
};

}  // namespace

DiceSlot::DiceSlot(Object& owner, int index)
    : Component(owner), index(index), x(index % field::kColumns), y(index / field::kColumns) {}

// Writes both ends of the link but does not vacate the die's previous slot. In an exchange, the
// second Place overwrites that one.
void DiceSlot::Place(Dice& placedDice) {
    placedDice.Owner().SetParent(&Owner());
    placedDice.Owner().SetLocalPosition({});
    placedDice.diceSlot = this;
    dice = placedDice;
    isSlotTaken = true;
}

void DiceSlot::Vacate() {
    dice = nullptr;
    isSlotTaken = false;
}

void DiceSlot::OnDrop(Object* dragged) {
    Dice* dropped = dragged ? dragged->Get<Dice>() : nullptr;
    // Refuses an empty slot, anything that is not a die, a die let go over its own slot, a sealed
    // die and a silenced target.
    if (!dice || !dropped || dropped == dice.Get() || dropped->isSealed || dice->IsSilenced()) return;
    Log::Error("Merge");
    OnMerge(*dropped);
}

void DiceSlot::OnMerge(Dice& placedDice) {
    // The dropped die comes first in the lookup and in the action; a pair without an entry does
    // nothing.
    const MergeNode* node = GameController::GetMergeDictionary().Find(*placedDice.Stats(), *dice->Stats());
    if (node) node->mergeAction(placedDice, *dice);
}

DiceSlots BuildBoard(Object& board, bool isPlayer) {
    board.Set("pitch", field::kSlotPitch);
    board.SetSize(field::BoardSize());
    board.SetLocalPosition(field::BoardCenter(isPlayer));
    DiceSlots slots;
    for (int index = 0; index < field::kSlotCount; ++index) {
        Object& slot = Object::CreateGroup(fmt::format("Slot{}", index), &board);
        slot.SetSize({field::kSlotPitch, field::kSlotPitch});
        slot.SetLocalPosition(field::SlotOffset(index, isPlayer));
        slots.emplace_back(slot.Add<DiceSlot>(index));
        if (isPlayer) slot.Add<DropTarget>();
    }
    return slots;
}

DiceSlots FreeSlots(const DiceSlots& board) {
    // The copy lets taken slots be erased without touching the board, while the references still
    // lead to the real slots.
    DiceSlots slots = board;
    std::erase_if(slots, [](const Ref<DiceSlot>& slot) { return slot->isSlotTaken; });
    return slots;
}

std::vector<Ref<Dice>> DiceOn(const DiceSlots& board) {
    std::vector<Ref<Dice>> dice;
    for (const Ref<DiceSlot>& slot : board) {
        if (slot->dice) dice.push_back(slot->dice);
    }
    return dice;
}

Ref<DiceSlot> SlotAt(const DiceSlots& board, int index) {
    return index >= 0 && index < std::ssize(board) ? board[index] : nullptr;
}

}  // namespace pipfort
