// The catalogue of all dice, and the one place that fills a dice view from it and from what the player owns.
#pragma once

#include <optional>
#include <vector>

#include "app/container/disposable.h"
#include "battle/dice/dice_attributes.h"
#include "engine/scene/routine.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

class MergeDictionary;

class IDiceService : public IDisposable {
public:
    // The collection's cells of owned and of missing dice. Both are emptied when the menu unloads.
    virtual DiceContainers& ReceivedDices() = 0;
    virtual DiceContainers& AllDices() = 0;
    // One entry for each type and level, by sort id. Empty until the tables have loaded.
    virtual const std::vector<DiceAttributes>& AllDiceList() const = 0;
    // The order in which the dice info steps.
    virtual const DiceContainers& AllSortedDices() const = 0;
    virtual void SetAllSortedDices(DiceContainers cells) = 0;
    virtual const pipfort::MergeDictionary& MergeDictionary() const = 0;

    // Once the owned dice are known, fills each view with the type at its place, destroys the views beyond
    // the ids that hold a die, and raises OnSetDiceContainersComplete. Dead views are passed over.
    virtual Routine SetDiceContainersRoutine(std::vector<int> idList, DiceContainers diceContainers,
                                             std::optional<std::vector<int>> deckLevels = {}) = 0;
    // The die has the owned level, else its start level. A `level` other than 0 changes only the text.
    virtual void SetDiceContainer(int diceID, DiceContainer& diceContainer, int level) = 0;
    // The cards held towards the next level of the view's die; nothing for a die that is not owned.
    virtual void SetDiceProgressor(DiceContainer& diceContainer) = 0;
    virtual void SetFullDiceContainer(DiceContainer& diceContainer, int diceID, bool isDragEnable) = 0;
    // Turns the open dice info to a neighbour in the collection.
    virtual void GetNextDiceInfo(int curDiceID, bool isNext) = 0;
};

}  // namespace pipfort
