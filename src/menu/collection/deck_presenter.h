// The player's three decks, and the two hands and two rows of toggles that show the active one.
#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "menu/collection/dice_container.h"

namespace pipfort {

class ICharacterService;
class IDiceService;

class DeckPresenter final : public Tracked {
public:
    DeckPresenter(ICharacterService& characterService, IDiceService& diceService)
        : _characterService(characterService), _diceService(diceService) {}

    const std::vector<std::vector<int>>& Decks() const { return _decks; }

    // From the attributes.
    void Rebuild();
    // These two need the menu.
    void OnToggleValueChange(int deckID);
    void SwitchDice(int diceID, DiceContainer& diceContainer);

private:
    Routine OnToggleValueChangeRoutine(int deckID);
    void Fill(const DiceContainers& hand, const std::vector<int>& deck);

    ICharacterService& _characterService;
    IDiceService& _diceService;
    std::vector<std::vector<int>> _decks;
};

}  // namespace pipfort
