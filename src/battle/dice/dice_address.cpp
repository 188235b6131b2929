/*
 * Names a die by its room number and looks up its present slot on receipt.
 */
#include "battle/dice/dice_address.h"

#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_scene_manager.h"

namespace pipfort {
namespace {

float RoomNumberOf(const Dice& dice) {
    // Both clients convert the serial in the same way, so the numbers can be compared for
    // equality.
    return static_cast<float>(dice.RelayView().Id().serial);
}

}  // namespace

SkillModel AddressOf(const Dice& dice, float value) {
    // The side is flipped for the receiver, on whose screen the sender's own die stands on the
    // opponent's field.
    return {.id = dice.diceSlot->index, .isP = !dice.isPlayer, .v1 = value, .v4 = RoomNumberOf(dice)};
}

std::optional<SkillModel> UpToDate(SkillModel address) {
    if (address.v4 == 0) return address;
    for (const Ref<Dice>& dice : DiceOn(GameSceneManager::Instance()->Field(address.isP))) {
        if (RoomNumberOf(*dice) != address.v4) continue;
        address.id = dice->diceSlot->index;
        return address;
    }
    return std::nullopt;
}

}  // namespace pipfort
