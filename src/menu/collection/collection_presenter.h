// Keeps the dice page's lists of owned and missing dice, and their marks, in step with the user info.
#pragma once

#include <vector>

#include "battle/dice/dice_type.h"
#include "engine/base/ref.h"

namespace pipfort {

class ICharacterService;
class IDiceService;
class IServerService;
class MenuDices;

class CollectionPresenter final : public Tracked {
public:
    CollectionPresenter(ICharacterService& characterService, IServerService& serverService,
                        IDiceService& diceService)
        : _characterService(characterService), _serverService(serverService), _diceService(diceService) {}

    const std::vector<DiceType>& NewDiceTypes() const { return _newDiceTypes; }

    void Refresh(MenuDices& page);

private:
    std::vector<int> SortedOwnedTypes() const;
    std::vector<int> MissingTypes(const std::vector<int>& owned) const;
    void AddOwnedCells(MenuDices& page, const std::vector<int>& owned);
    void OnOwnedFilled(MenuDices& page, bool marksNew);
    void OnMissingFilled();

    ICharacterService& _characterService;
    IServerService& _serverService;
    IDiceService& _diceService;
    // The types that have an owned cell. The cells themselves cannot tell until their fill has run.
    std::vector<int> _listedTypes;
    std::vector<DiceType> _newDiceTypes;
};

}  // namespace pipfort
