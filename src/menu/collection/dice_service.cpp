/*
 * Builds the dice catalogue when the tables load and paints dice views from it together with the
 * dice the player owns. The filling methods find a die through PlayerEntry, which joins the
 * catalogue with the profile's list, so the same view shows the owned level or the start level.
 * SetDiceContainersRoutine holds its work back until OnGetUserInfo has run once, while the other
 * fillers read the profile at once. The last part steps through _allSortedDices and repaints the
 * dice info popup, also after an upgrade, but only while that popup is open.
 */
#include "menu/collection/dice_service.h"

#include <algorithm>
#include <array>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/bus/event_controller.h"
#include "app/scenes.h"
#include "app/stored_assets.h"
#include "battle/dice/dice.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/main_scene_manager.h"
#include "popups/i_popup_service.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

// The place of a name in the array is its enum value, so "random" gives 2 and the order of kNames
// must follow DiceAttackTargetType. A text that is itself a number, such as "2", is taken as that
// value. Anything else is logged and becomes 0, the same value as "none".
DiceAttackTargetType ParseAim(const std::string& aim) {
    constexpr std::array<std::string_view, 4> kNames{"none", "first", "random", "maxhp"};
    if (const auto name = std::ranges::find(kNames, aim); name != kNames.end()) {
        return static_cast<DiceAttackTargetType>(name - kNames.begin());
    }
    const std::optional<int> number = ParseInt(aim);
    if (!number) Log::Error("[DiceService] Unknown aim \"{}\"", aim);
    return static_cast<DiceAttackTargetType>(number.value_or(0));
}

// A quality of value 2 shows the term DICE_INFO_RARITY_2, so every quality in the tables needs a
// term with its number. The text is optional in a view, and so are the glows.
void ShowRarity(const DiceContainer& container, DiceQualityType quality) {
    const int rarity = static_cast<int>(quality);
    if (container.rarityText) container.rarityText->SetTerm(fmt::format("DICE_INFO_RARITY_{}", rarity));

    // The glow takes its colour from the theme.
    for (const Ref<Image>& glow : container.rarityGlows) glow->Owner().Set("rarity", rarity);
}

void DropDeadCells(DiceContainers& cells) {
    std::erase_if(cells, [](const Ref<DiceContainer>& cell) { return !cell; });
}

}  // namespace

DiceService::DiceService(ICharacterService& characterService, IServerService& serverService,
                         IPopupService& popupService)
    : _characterService(characterService), _serverService(serverService), _popupService(popupService) {
    EventController::AddListener<EventMessage::OnTablesLoaded>(this, &DiceService::OnTablesLoaded);
    EventController::AddListener<EventMessage::OnSceneUnloaded>(this, &DiceService::OnSceneUnloaded);
    EventController::AddListener<EventMessage::OnGetUserInfo>(this, &DiceService::OnGetUserInfo);
    EventController::AddListener<EventMessage::OnDiceUpgrade>(this, &DiceService::OnDiceUpgrade);
}

// --- The catalogue

void DiceService::OnTablesLoaded() {
    // A second load keeps the first catalogue. PlayerEntry hands out pointers into this vector,
    // and they would dangle if it were filled again.
    if (!_allDiceList.empty()) return;
    const auto tables = _serverService.Tables();
    for (const auto& params : tables->TowersParams.Items()) {
        const auto type = tables->TowersTypes.Items().Find(params->towerID);
        // A parameter row whose type is missing from TowersTypes gets no entry.
        if (!type) continue;
        _allDiceList.push_back({static_cast<DiceType>(type->id), static_cast<DiceQualityType>(type->rarity),
                                ParseAim(type->aim), type->startLevel, type->sortID, params});
    }
    // Stable, so the levels of one type, which share a sortID, keep the order they have in the
    // table.
    std::ranges::stable_sort(_allDiceList, {}, &DiceAttributes::sortID);
}

// Scene events come for other scenes too; only the main one holds these cells.
void DiceService::OnSceneUnloaded(int scene) {
    if (scene != kMainSceneIndex) return;
    _receivedDices.clear();
    _allDices.clear();
}

void DiceService::OnGetUserInfo() {
    _areOwnedDiceKnown = true;
}

// The result points into the profile's own list, so use it at once and do not keep it past a
// change of that list.
const TowerItem* DiceService::OwnedItem(int diceID) const {
    const std::vector<TowerItem>& towers = _characterService.UserInfo().towers;
    const auto found = std::ranges::find(towers, diceID, &TowerItem::itemID);
    return found == towers.end() ? nullptr : &*found;
}

// The type at the player's level, or at its start level when the player does not own it.
const DiceAttributes* DiceService::PlayerEntry(int diceID) const {
    const TowerItem* owned = OwnedItem(diceID);
    // Both type and level must match. A type that starts at level 3 and is owned at level 5 gives
    // its level 5 row; not owned, it gives the level 3 row. An owned level without a row gives
    // null.
    const auto found = std::ranges::find_if(_allDiceList, [&](const DiceAttributes& entry) {
        return entry.diceType == static_cast<DiceType>(diceID) &&
               entry.towersParams->level == (owned ? owned->level : entry.startLevel);
    });
    return found == _allDiceList.end() ? nullptr : &*found;
}

// --- Views

Routine DiceService::SetDiceContainersRoutine(std::vector<int> idList, DiceContainers diceContainers,
                                              std::optional<std::vector<int>> deckLevels) {
    // Waits at least one frame even when the owned dice are known, so the caller can still stop
    // the routine before it touches a view. The arguments are taken by value because they must
    // outlive the call that started it.
    do {
        co_await NextFrame();
    } while (!_areOwnedDiceKnown);

    for (std::size_t i = 0; i < diceContainers.size(); ++i) {
        const Ref<DiceContainer>& container = diceContainers[i];
        if (!container) continue;
        // With three ids and five views, views 0 to 2 are filled; views 3 and 4 are destroyed if
        // they hold a die and stay if they are empty. A deckLevels shorter than the ids counts as
        // 0 for the rest.
        if (i < idList.size()) {
            SetDiceContainer(idList[i], *container,
                             deckLevels && i < deckLevels->size() ? (*deckLevels)[i] : 0);
        } else if (container->dice) {
            Destroy(container);
        }
    }
    // Cells destroyed since the last fill leave both lists before the listeners are told.
    DropDeadCells(_receivedDices);
    DropDeadCells(_allDices);
    EventController::Invoke<EventMessage::OnSetDiceContainersComplete>();
}

void DiceService::SetDiceContainer(int diceID, DiceContainer& diceContainer, int level) {
    const auto type = static_cast<DiceType>(diceID);
    // A type without stored assets leaves the view as it was, without a log entry.
    if (!DiceStorageSO::ForType(type)) return;
    const DiceAttributes* entry = PlayerEntry(diceID);
    if (!entry) return Log::Error("[DiceService] The catalogue has no entry for dice {}", diceID);

    // The first fill makes the die; later ones repaint it through Init and keep its grade and
    // power-up, raised to at least 1.
    if (!diceContainer.dice) {
        diceContainer.dice = Dice::CreateStatic(type, *diceContainer.slot);
        diceContainer.dice->Owner().SetName("Dice");
    }
    Dice& dice = *diceContainer.dice;
    dice.Init(*entry, _characterService.CriticalChance(), std::max(dice.CurrentGrade(), 1),
              std::max(dice.PowerUp(), 1), true, false);

    if (diceContainer.levelText) {
        const TowerItem* owned = OwnedItem(diceID);
        // Level 0 stands for the owned level here; any other number is shown as given.
        diceContainer.levelText->SetText(std::to_string(level == 0 && owned ? owned->level : level));
    }
    ShowRarity(diceContainer, entry->diceQualityType);
}

void DiceService::SetDiceProgressor(DiceContainer& diceContainer) {
    const TowerItem* owned = OwnedItem(diceContainer.DiceID());
    const DiceAttributes* entry = PlayerEntry(diceContainer.DiceID());
    if (!owned || !entry || !diceContainer.progressor) return;

    const int need = entry->towersParams->levelupCards;
    // The bar ends at the larger number. With 7 cards of 10 it runs to 10 and stands at 7; with 25
    // of 10 it runs to 25 and is full, while the text still reads 25/10. The triggers move to the
    // same end before the value is set.
    const auto top = static_cast<float>(std::max(owned->amount, need));
    ProgressBar& bar = *diceContainer.progressor;
    for (ProgressBar::TargetAction& action : bar.targetActions) action.triggerValue = top;
    bar.SetMax(top);
    bar.SetValue(static_cast<float>(owned->amount));
    diceContainer.curCardsQuantityText->SetText(fmt::format("{}/", owned->amount));
    diceContainer.maxCardsQuantityText->SetText(std::to_string(need));
}

void DiceService::SetFullDiceContainer(DiceContainer& diceContainer, int diceID, bool isDragEnable) {
    SetDiceContainer(diceID, diceContainer, 0);
    // Comes after the fill, because the progress is looked up by the die that the view now holds.
    SetDiceProgressor(diceContainer);
    // The fill may have returned early and left the view without a die.
    if (diceContainer.dice) diceContainer.dice->SetDraggable(isDragEnable);
}

// --- The dice info popup

void DiceService::GetNextDiceInfo(int curDiceID, bool isNext) {
    DropDeadCells(_allSortedDices);
    if (_allSortedDices.empty()) return;

    const auto current = std::ranges::find(_allSortedDices, curDiceID, &DiceContainer::DiceID);
    const auto count = std::ssize(_allSortedDices);
    // Steps round in a ring. Of three cells, next from 2 gives 3, which the remainder turns into
    // 0, and back from 0 gives -1, which becomes 2. A die that is not in the list counts as -1, so
    // next starts at the first cell and back at the last.
    auto index =
        (current == _allSortedDices.end() ? -1 : current - _allSortedDices.begin()) + (isNext ? 1 : -1);
    if (index < 0) index = count - 1;
    DiceInfo(_allSortedDices[index % count]->DiceID());
}

bool DiceService::IsDiceInfoOpen() const {
    return static_cast<bool>(_popupService.GetPopup<IPopupDiceInfoService>()->Popup());
}

void DiceService::DiceInfo(int diceID) {
    if (!IsDiceInfoOpen()) return;
    const TowerItem* owned = OwnedItem(diceID);
    // A die that is not owned is shown at level 1, with the flag that tells the popup so.
    _popupService.GetPopup<IPopupDiceInfoService>()->Init(diceID, owned ? owned->level : 1, owned != nullptr);
}

void DiceService::OnDiceUpgrade(int diceID, int criticalDamage) {
    const Ref<MainSceneManager> scene = MainSceneManager::Instance();
    if (!scene) return;
    // The page's critical damage changes with each upgrade, whether or not the dice info is open.
    scene->menuDices->ShowCriticalDamage(criticalDamage);
    if (!IsDiceInfoOpen() || !OwnedItem(diceID)) return;
    _popupService.ShowPopup<IPopupUpgradeDiceService>({diceID});
    // Reads the owned level afresh, so the info behind the upgrade popup is repainted too.
    DiceInfo(diceID);
}

}  // namespace pipfort
