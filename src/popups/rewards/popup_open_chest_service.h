// Opens a chest that has arrived. The popup is made at once, and filled and shown with the next user info,
// which counts the chest's cards.
#pragma once

#include "popups/popup_controller.h"
#include "popups/rewards/popup_open_chest.h"

namespace pipfort {

class ICharacterService;
class IServerService;

class PopupOpenChestService final : public PopupController<IPopupOpenChestService, PopupOpenChest> {
public:
    using Dependencies = Inject<IServerService, ICharacterService>;
    PopupOpenChestService(IServerService& serverService, ICharacterService& characterService);

    // A chest without cards opens no popup.
    void Show(const Args& args) override;

private:
    void SetPopup();

    ChestReward _chestReward;
    int _chestImageID = 0;
    IServerService& _serverService;
    ICharacterService& _characterService;
};

}  // namespace pipfort
