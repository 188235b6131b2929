/*
 * Replaces dice on one side's board by destroying each and asking for a new one in the same slot:
 * the same type one grade lower, or the same grade with type none.
 */
#include "combat/bosses/board_curses.h"

#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"

namespace pipfort {
namespace {

void Replace(Dice& dice, int grade, DiceType type) {
    // Slot and side are read first, as the replacement needs them once the die is gone.
    const Ref<DiceSlot> slot = dice.diceSlot;
    const bool isBot = !dice.isPlayer;
    GameController::DestroyDice({dice});
    // A grade 3 die degrades to 2; a grade 1 die arrives here as 0.
    if (grade > 0) GameController::GetDice(grade, slot, isBot, true, type, false);
}

}  // namespace

void BoardCurses::Degrade(bool isPlayer, const std::vector<int>& slotIndexes) {
    for (const Ref<Dice>& dice : DiceOn(GameSceneManager::Instance()->Field(isPlayer))) {
        if (std::ranges::count(slotIndexes, dice->diceSlot->index) == 0) continue;
        dice->DegradeEffect();
        Replace(*dice, dice->CurrentGrade() - 1, dice->Type());
    }
}

void BoardCurses::Mutate(bool isPlayer) {
    for (const Ref<Dice>& dice : DiceOn(GameSceneManager::Instance()->Field(isPlayer))) {
        dice->MutationEffect();
        Replace(*dice, dice->CurrentGrade(), DiceType::none);
    }
}

}  // namespace pipfort
