// Says that the match waits for the other player, until that player is ready.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class PopupWaitOtherPlayerService final : public PopupController<IPopupWaitOtherPlayerService> {
public:
    PopupWaitOtherPlayerService() : PopupController("PopupWaitOtherPlayer") {
        _subscriptions.Add<EventMessage::OnOtherPlayerReady>(this, &PopupWaitOtherPlayerService::HidePopup);
    }
};

}  // namespace pipfort
