/*
 * Shows a die's present stats and what one more power-up would add. The service looks up the type
 * row and, for an opponent's die, its level in the opponent's deck, and hands both to the view.
 * The view fills the sheet from the die itself, then sets up the die in its own container one
 * power-up higher and has the sheet show the difference. A release of the pointer hides the
 * window.
 */
#include "popups/battle/popup_dice_info_in_game_service.h"

#include <algorithm>

#include "api/tables/parlo_tables.h"
#include "app/common_controller.h"
#include "battle/dice/dice.h"
#include "engine/ui/pointer.h"
#include "menu/collection/dice_container.h"
#include "popups/dice/dice_stat_sheet.h"

namespace pipfort {

PopupDiceInfoInGame::PopupDiceInfoInGame(Object& owner)
    : Component(owner),
      _diceContainer(Find<DiceContainer>("DiceContainer")),
      _sheet(owner.Add<DiceStatSheet>()) {}

void PopupDiceInfoInGame::Init(const Dice& dice, const ParloTableTowersTypesItem& typeRow,
                               int opponentDiceLevel) {
    Owner().Set("own", dice.isPlayer);
    CommonController::SetDiceContainer(typeRow.id, *_diceContainer, opponentDiceLevel);
    // The copy has none of the board's modifiers, so the preview is that of the bare die.
    Dice& copy = *_diceContainer->dice;
    copy.Init(dice.Attributes(), dice.CritChance(), dice.CurrentGrade(), dice.PowerUp() + 1, dice.isPlayer,
              false);
    copy.SetGrade(!dice.isStatic);
    // The order matters: the preview is measured against the stats that Fill stores, and Fill
    // clears any gains already shown. A die at power-up 2 is compared with its copy at 3.
    _sheet->Fill(*dice.Stats(), typeRow);
    _sheet->PreviewPowerUp(*copy.Stats());
}

PopupDiceInfoInGameService::PopupDiceInfoInGameService(IServerService& serverService,
                                                       IMatchmakingService& matchmakingService)
    : PopupController("PopupDiceInfoInGame"),
      _serverService(serverService),
      _matchmakingService(matchmakingService) {
    Input::PointerReleased().Subscribe(this, &PopupDiceInfoInGameService::HidePopup);
}

void PopupDiceInfoInGameService::Init(Ref<Dice> dice) {
    const auto& deck = _matchmakingService.OpponentDeckList();
    const auto entry = std::ranges::find(deck, dice->Type(), &DiceAttributes::diceType);
    // 0 for the player's own die, and for a type that the opponent's deck does not hold.
    const int opponentLevel = dice->isPlayer || entry == deck.end() ? 0 : entry->towersParams->level;
    const auto tables = _serverService.Tables();
    LiveView()->Init(*dice, tables->TowersTypes.Items().At(dice->Stats()->Row().towerID), opponentLevel);
}

}  // namespace pipfort
