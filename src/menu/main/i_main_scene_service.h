// The presenter of the main menu: it turns the player's data into what the pages show, and keeps the decks.
#pragma once

#include <vector>

#include "app/container/disposable.h"
#include "battle/dice/dice_type.h"

namespace pipfort {

class DiceContainer;

class IMainSceneService : public IDisposable {
public:
    // By deck id, the dice types in slot order. Empty until the first attributes, and replaced by later ones.
    virtual const std::vector<std::vector<int>>& Decks() const = 0;
    // Puts a type into the active deck at that slot; one that is in the deck already changes places.
    virtual void SwitchDice(int diceID, DiceContainer& diceContainer) = 0;
    // Makes a deck the active one.
    virtual void OnToggleValueChange(int deckID) = 0;
    // The types that got a cell among the owned dice with the latest user info.
    virtual const std::vector<DiceType>& NewDiceTypes() const = 0;
};

}  // namespace pipfort
