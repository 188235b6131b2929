/*
 * Runs the window about one die. The service gathers the type row, the catalogue entry of the next
 * level, whether the cards suffice for an upgrade and whether the die is in the active deck, and
 * hands them to the view. The view fills its container first and reads the stats for the sheet
 * from the die in it. It keeps the die's id, which its buttons pass on to use the die, upgrade it
 * or move to another one.
 */
#include "popups/dice/popup_dice_info_service.h"

#include <algorithm>

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "app/main_controller.h"
#include "battle/dice/dice.h"
#include "engine/ui/button.h"
#include "menu/collection/i_dice_service.h"
#include "menu/collection/menu_dices.h"
#include "menu/main/i_main_scene_service.h"
#include "menu/main/main_scene_manager.h"
#include "popups/dice/dice_stat_sheet.h"
#include "services/startup/i_server_service.h"

namespace pipfort {
namespace {

constexpr Vec2 kOwnedDiePosition{-253, 416};
constexpr Vec2 kMissingDiePosition{-270, 362};

}  // namespace

// --- The view

PopupDiceInfo::PopupDiceInfo(Object& owner)
    : Component(owner),
      _diceContainer(Find<DiceContainer>("DiceContainer")),
      _sheet(owner.Add<DiceStatSheet>()),
      _upgradedButton(Find<Button>("UpgradeButton")),
      _useButton(Find<Button>("UseButton")) {
    _diceContainer->Owner().SetBlocksInput(false);
    _upgradedButton->SetAction(this, &PopupDiceInfo::UpgradeButton);
    _useButton->SetAction(this, &PopupDiceInfo::UseButton);
    Find<Button>("PreviousButton").SetAction([this] { NextDiceInfo(false); });
    Find<Button>("NextButton").SetAction([this] { NextDiceInfo(true); });
    // The gains of a power-up show only while this button is held down.
    Button& preview = Find<Button>("PreviewButton");
    preview.SetPointerDownAction(this, &PopupDiceInfo::OnPointerDownUpgradeInfoButton);
    preview.SetPointerUpAction(this, &PopupDiceInfo::OnPointerUpUpgradeInfoButton);
}

void PopupDiceInfo::OnEnable() {
    _subscriptions.Add<EventMessage::OnGetUserInfo>(this, &PopupDiceInfo::FillContainer);
}

// Also runs by itself when new user info arrives, and then leaves the sheet, the costs and the
// buttons as the last Init set them.
void PopupDiceInfo::FillContainer() {
    CommonController::SetFullDiceContainer(*_diceContainer, _diceId, false);
}

void PopupDiceInfo::Init(const DiceAttributes* upgradedAttributes, const ParloTableTowersTypesItem& typeRow,
                         bool upgrade, bool isDiceAvailable, bool isUsed) {
    _diceId = typeRow.id;
    // Needs the id set above, and must come before the stats are read from the container's die.
    FillContainer();
    const DiceStats& stats = *_diceContainer->dice->Stats();
    _sheet->Fill(stats, typeRow);
    Owner().Set("rarity", typeRow.rarity);
    Find<Text>("LevelUpCritText").SetText(fmt::format("+{}%", stats.Row().levelupCrit));
    Find<Text>("UpgradeCostText").SetText(std::to_string(stats.Row().levelupPrice));
    Upgrade(upgradedAttributes, upgrade);

    // A die already in the active deck keeps its button, but it cannot be pressed; for a die that
    // is not available the button is hidden.
    _useButton->SetInteractable(!isUsed);
    _useButton->SetActive(isDiceAvailable);
    Find("OwnedPanel").SetActive(isDiceAvailable);
    Find("NotAvailableText").SetActive(!isDiceAvailable);
    _diceContainer->Owner().SetLocalPosition(isDiceAvailable ? kOwnedDiePosition : kMissingDiePosition);
}

// The button depends on the cards alone, while the gains also need an entry for the next level.
// That entry also makes the button pressable again after UpgradeButton has locked it; without one
// the button keeps the state it had.
void PopupDiceInfo::Upgrade(const DiceAttributes* upgradedAttributes, bool upgrade) {
    _upgradedButton->SetActive(upgrade);
    if (upgradedAttributes) _upgradedButton->SetInteractable(true);
    const bool showsGains = upgrade && upgradedAttributes;
    Find("LevelUpCrit").SetActive(showsGains);
    _sheet->ShowLevelUp(showsGains ? upgradedAttributes->towersParams.get() : nullptr);
}

void PopupDiceInfo::UseButton() {
    MainSceneManager::Instance()->menuDices->SwitchDiceONButton(_diceId);
}

void PopupDiceInfo::UpgradeButton() {
    // Until the next fill, so that a double tap pays once.
    _upgradedButton->SetInteractable(false);
    MainController::DiceUpgrade(_diceId);
}

void PopupDiceInfo::NextDiceInfo(bool isNext) const {
    CommonController::GetNextDiceInfo(_diceId, isNext);
}

void PopupDiceInfo::OnPointerDownUpgradeInfoButton() {
    // A copy, so that the die in the container keeps its own power-up. At power-up 0 the preview
    // is that of 1.
    DiceStats powered = *_diceContainer->dice->Stats();
    ++powered.powerUp;
    _sheet->PreviewPowerUp(powered);
}

void PopupDiceInfo::OnPointerUpUpgradeInfoButton() {
    _sheet->HideGains();
}

// --- The controller

PopupDiceInfoService::PopupDiceInfoService(IDiceService& diceService, IServerService& serverService,
                                           ICharacterService& characterService,
                                           IMainSceneService& mainSceneService)
    : PopupController("PopupDiceInfo"),
      _diceService(diceService),
      _serverService(serverService),
      _characterService(characterService),
      _mainSceneService(mainSceneService) {}

void PopupDiceInfoService::Init(int diceID, int diceLevel, bool isDiceAvailable) {
    const auto tables = _serverService.Tables();
    // For a die at level 4 the entry sought is that of level 5, and it is null when the catalogue
    // has none.
    LiveView()->Init(FindEntry(diceID, diceLevel + 1), tables->TowersTypes.Items().At(diceID),
                     HasCardsToUpgrade(diceID), isDiceAvailable, IsInActiveDeck(diceID));
}

// The result points into the catalogue, so it must not be kept beyond a change to that list. Null
// when no entry has both this type and this level.
const DiceAttributes* PopupDiceInfoService::FindEntry(int diceID, int level) const {
    const std::vector<DiceAttributes>& catalogue = _diceService.AllDiceList();
    const auto found = std::ranges::find_if(catalogue, [&](const DiceAttributes& entry) {
        return entry.diceType == static_cast<DiceType>(diceID) && entry.towersParams->level == level;
    });
    return found == catalogue.end() ? nullptr : &*found;
}

// Whether the coins suffice is for the server to say.
bool PopupDiceInfoService::HasCardsToUpgrade(int diceID) const {
    const std::vector<TowerItem>& towers = _characterService.UserInfo().towers;
    const auto owned = std::ranges::find(towers, diceID, &TowerItem::itemID);
    // The level comes from the user's own record, not from the one given to Init. A die that is
    // not owned leaves the entry null, which also keeps the next line from reading past the end of
    // the towers.
    const DiceAttributes* entry = owned == towers.end() ? nullptr : FindEntry(diceID, owned->level);
    // The price in cards stands in the row of the present level, and holding exactly that many is
    // enough: 20 of 20 passes, 19 does not.
    return entry && owned->amount >= entry->towersParams->levelupCards;
}

// The active deck is the one whose id the user's attributes name; the other decks do not count.
bool PopupDiceInfoService::IsInActiveDeck(int diceID) const {
    return std::ranges::count(_mainSceneService.Decks().at(_characterService.AllAttrs()->deckID), diceID) > 0;
}

}  // namespace pipfort
