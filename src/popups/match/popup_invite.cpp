/*
 * Shows the invitation held by the matchmaking service and sends back the player's answer. Fill
 * works on a copy, so the texts, the hand and both buttons refer to the same invitation. The medal
 * comes from the rating through LevelOf, whereas the level text is the invitation's own value.
 */
#include "popups/match/popup_invite.h"

#include "api/tables/parlo_tables.h"
#include "app/routines/routine_controller.h"
#include "app/stored_assets.h"
#include "app/text/localization_controller.h"
#include "menu/collection/i_dice_service.h"
#include "services/match/i_matchmaking_service.h"
#include "services/match/invite_model.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

PopupInviteService::PopupInviteService(IMatchmakingService& matchmakingService, IServerService& serverService,
                                       IDiceService& diceService)
    : PopupController("PopupInvite"),
      _matchmakingService(matchmakingService),
      _serverService(serverService),
      _diceService(diceService) {}

void PopupInviteService::Fill(PopupInvite& view, const Args& /*args*/) {
    const InviteModel* held = _matchmakingService.InviteModel();
    // A default invitation stands in when none is held, so the lines below need no null checks.
    const InviteModel invite = held ? *held : InviteModel();

    view.Owner().Set("isPvp", invite.isPvp);
    view.titleText->SetText(
        LocalizationController::Format("MENU_BATTLE_INVITE", invite.isPvp ? "PvP" : "PvE"));
    view.levelText->SetText(std::to_string(invite.level));
    view.ratingText->SetText(std::to_string(invite.rating));
    view.levelMedal->SetSprite(LevelIconsStorageSO::ForLevel(LevelOf(invite.rating)));
    view.nameText->SetText(invite.name);
    RoutineController::StartRoutine(
        _diceService.SetDiceContainersRoutine(invite.deck, view.hand, invite.deckLevels));

    // An acceptance of the player's own invitation may replace the held one while this popup is open.
    view.confirmButton->SetAction(WhileAlive([this, invite] { _matchmakingService.InviteAccept(invite); }));
    view.cancelButton->SetAction(WhileAlive([this, userID = invite.userID, gameID = invite.gameID] {
        _matchmakingService.InviteCancel(false, userID, gameID);
    }));
}

// Expects rows by rising rating with consecutive ids. With levels 1, 2 and 3 starting at 0, 100
// and 200, a rating of 150 stops at row 3 and returns 2, and exactly 100 also gives 2. Past the
// last row the last id is returned.
int PopupInviteService::LevelOf(int rating) const {
    int level = 1;
    if (rating <= 0) return level;
    const auto tables = _serverService.Tables();
    for (const auto& row : tables->RatingLevels.Items()) {
        if (row->rating > rating) return row->id - 1;
        level = row->id;
    }
    return level;
}

}  // namespace pipfort
