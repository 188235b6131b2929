// The boards of a match: makes and destroys dice, and rolls the master client's chances for the towers.
// Throughout, `isBot` names the side that is not the local player's.
#pragma once

#include <vector>

#include "app/container/disposable.h"
#include "battle/dice/dice_type.h"

namespace pipfort {

class Dice;
class DiceSlot;
class Tower;

class IDiceBattleService : public IDisposable {
public:
    // Without a `parent` the die takes a random free slot; the type `none` draws one from the deck.
    virtual void OnGetDice(int grade, Ref<DiceSlot> parent, bool isBot, bool isFree, DiceType type,
                           bool isSummoned) = 0;
    virtual void CriticalHit(Tower& tower) = 0;
    virtual void GetTargetPos(Tower& tower) = 0;
    virtual void DiceAssassinSkill(bool isBot) = 0;
    // Removes, on both clients, those of the dice that this client made.
    virtual void DestroyDice(const std::vector<Ref<Dice>>& dices) = 0;
    // Mirrors the other client's castling.
    virtual void Swap(int index, int placedIndex) = 0;
};

}  // namespace pipfort
