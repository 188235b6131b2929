/*
 * Its button raises Disconnect with false, then hides the popup.
 */
#include "popups/system/popup_disconnect.h"

#include "app/common_controller.h"

namespace pipfort {

void PopupDisconnect::Init() {
    _reconnectButton->SetAction([] {
        EventController::Invoke<EventMessage::Disconnect>(false);
        CommonController::HidePopup<IPopupDisconnectService>();
    });
}

}  // namespace pipfort
