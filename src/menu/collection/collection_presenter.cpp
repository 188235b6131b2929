/*
 * Brings the dice page's two lists of cells in line with the user info: the dice that the player
 * owns, in the order of the tables, and those still missing. A refresh works out the types for
 * both lists, adds the cells that are lacking and starts one fill routine per list. Work that
 * needs to know which die a cell holds, such as the new marks and the count of upgradable dice,
 * waits for the end of a fill. Cells are added here but not removed.
 */
#include "menu/collection/collection_presenter.h"

#include <algorithm>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/async_scene_loader.h"
#include "app/routines/routine_controller.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "menu/collection/i_dice_service.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/tutorial_stage.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

DiceContainer& MakeCell(const Template& recipe, Object& parent) {
    return *Object::Instantiate(recipe, &parent).Get<DiceContainer>();
}

}  // namespace

void CollectionPresenter::Refresh(MenuDices& page) {
    // At the start of a visit every die gets a cell, and none of them is news to the player.
    const bool marksNew = !_diceService.ReceivedDices().empty();
    if (!marksNew) _listedTypes.clear();

    const std::vector<int> owned = SortedOwnedTypes();
    AddOwnedCells(page, owned);
    if (marksNew && !_newDiceTypes.empty()) page.newDiceIcon->SetActive(true);

    const std::vector<int> missing = MissingTypes(owned);
    DiceContainers& missingCells = _diceService.AllDices();
    // With 12 missing types and 10 cells, two cells are added; with more cells than types, none.
    while (missingCells.size() < missing.size()) {
        missingCells.emplace_back(MakeCell(page.allListItemDice, *page.allListDiceParent));
    }

    RoutineController::StartRoutine(
        _diceService.SetDiceContainersRoutine(owned, _diceService.ReceivedDices()), "Got",
        page.WhileAlive([this, &page, marksNew] { OnOwnedFilled(page, marksNew); }));
    RoutineController::StartRoutine(_diceService.SetDiceContainersRoutine(missing, missingCells),
                                    "NotReceived", page.WhileAlive([this] { OnMissingFilled(); }));
}

std::vector<int> CollectionPresenter::SortedOwnedTypes() const {
    const auto& types = _serverService.Tables()->TowersTypes.Items();
    std::vector<int> owned;
    for (const TowerItem& tower : _characterService.UserInfo().towers) {
        // Unknown IDs are dropped here because the sort below looks up the row of each ID that is
        // left.
        if (types.Find(tower.itemID)) {
            owned.push_back(tower.itemID);
        } else {
            Log::Error("[MainSceneService] The tables do not know the owned dice {}", tower.itemID);
        }
    }
    // Stable, so dice with an equal sortID keep their order from the user info.
    std::ranges::stable_sort(owned, {}, [&](int id) { return types.At(id).sortID; });
    return owned;
}

std::vector<int> CollectionPresenter::MissingTypes(const std::vector<int>& owned) const {
    std::vector<int> missing;
    for (const DiceAttributes& entry : _diceService.AllDiceList()) {
        const int id = static_cast<int>(entry.diceType);
        // An entry counts only at its start level, so a die with entries for levels 3, 4 and 5
        // that starts at 3 is listed once.
        if (entry.towersParams->level == entry.startLevel && !Holds(owned, id)) missing.push_back(id);
    }
    return missing;
}

// The cells go to the end; the fill then deals the types out to all of them in order.
void CollectionPresenter::AddOwnedCells(MenuDices& page, const std::vector<int>& owned) {
    _newDiceTypes.clear();
    for (const int id : owned) {
        // With 1 and 2 listed and 1, 5, 2 owned, one cell is added and 5 is new. The fill then
        // gives 5 to the second cell and 2 to the added one.
        if (Holds(_listedTypes, id)) continue;
        DiceContainer& cell = MakeCell(page.receivedDice, *page.receivedDiceParent);
        cell.Owner().Get<Toggle>()->SetGroup(page.receivedDiceToggleGroup);
        _diceService.ReceivedDices().emplace_back(cell);
        _newDiceTypes.push_back(static_cast<DiceType>(id));
    }
    _listedTypes = owned;
}

void CollectionPresenter::OnOwnedFilled(MenuDices& page, bool marksNew) {
    int upgradable = 0;
    for (const Ref<DiceContainer>& cell : _diceService.ReceivedDices()) {
        _diceService.SetDiceProgressor(*cell);
        // Matched by type, since a new die can land in an older cell.
        if (marksNew && Holds(_newDiceTypes, cell->Type())) {
            // At zero, the next opening of the page still leaves the icon on.
            cell->DiceMenuOpenCount = 0;
            cell->newIcon->SetActive(true);
        }
        // CanUpgrade reads the card bar, so it is asked after SetDiceProgressor.
        if (cell->CanUpgrade()) ++upgradable;
    }
    page.upgradableDice->SetActive(upgradable > 0);
    page.upgradableDiceCount->SetText(std::to_string(upgradable));
}

void CollectionPresenter::OnMissingFilled() {
    Log::Error("SceneLoader ok");
    // A new player goes on to the training match behind the loading screen.
    if (CurrentTutorialStage() > TutorialStage::TrainingMatch) AsyncSceneLoader::HidePanel();

    // A copy, owned cells first and missing ones after, so the service's own two lists stay as
    // they are.
    DiceContainers cells = _diceService.ReceivedDices();
    cells.insert(cells.end(), _diceService.AllDices().begin(), _diceService.AllDices().end());
    _diceService.SetAllSortedDices(std::move(cells));
}

}  // namespace pipfort
