#include "popups/rewards/popup_open_chest_service.h"

#include "api/profile/i_character_service.h"
#include "api/tables/parlo_tables.h"
#include "services/startup/i_server_service.h"

namespace pipfort {

PopupOpenChestService::PopupOpenChestService(IServerService& serverService,
                                             ICharacterService& characterService)
    : PopupController("PopupOpenChest"), _serverService(serverService), _characterService(characterService) {
    _subscriptions.Add<EventMessage::OnGetUserInfo>(this, &PopupOpenChestService::SetPopup);
}

void PopupOpenChestService::Show(const Args& args) {
    if (Popup()) return;
    _chestReward = args.chestReward;
    _chestImageID = args.imageIndex;
    if (!_chestReward.rewards.empty()) MakePopup();
}

// Only once for each popup: another user info in the middle of the reveal must not start it over.
void PopupOpenChestService::SetPopup() {
    if (!Popup() || Popup()->GetState() != UIPopup::State::Made) return;
    LiveView()->Init(_chestReward, _serverService.Tables()->TowersParams.Items(),
                     _characterService.UserInfo(), _chestImageID);
    ShowMadePopup();
}

}  // namespace pipfort
