/*
 * Prepares the popup for one mode and gives its buttons their actions: the quick game starts at
 * once and closes the popup, while the private one asks for an id.
 */
#include "popups/match/popup_choose_battle.h"

#include "app/common_controller.h"
#include "app/text/localization_controller.h"
#include "menu/battle_page/menu_battle.h"
#include "menu/main/main_scene_manager.h"

namespace pipfort {

void PopupChooseBattle::Init(bool isPvp) {
    Owner().Set("isPvp", isPvp);
    _titleText->SetText(LocalizationController::Format("MENU_BATTLE_MODE", isPvp ? "PvP" : "PvE"));
    _bodyText->SetTerm(isPvp ? "MENU_BATTLE_PVP" : "MENU_BATTLE_PVE");

    // This popup stays open under the input; PopupInputService::ConfirmID closes it after a valid
    // id.
    _customGameButton->SetAction([isPvp] {
        CommonController::ShowPopup<IPopupInputService>(
            {IPopupInputService::Asks::ID, LocalizationController::GetString("ID_INPUT_TEXT"), isPvp});
    });
    _fastGameButton->SetAction([isPvp] {
        MenuBattle& page = *MainSceneManager::Instance()->menuBattle;
        isPvp ? page.StartPvPMatch(0) : page.StartPvEMatch(0);
        CommonController::HidePopup<IPopupChooseBattleService>();
    });
}

}  // namespace pipfort
