#include "popups/battle/popup_give_up_service.h"

#include "app/common_controller.h"
#include "battle/game_controller.h"
#include "engine/ui/button.h"

namespace pipfort {

void PopupGiveUp::OnCreate() {
    Find<Button>("GiveUpButton").SetAction(this, &PopupGiveUp::GiveUPButton);
    // A match that ends by itself meanwhile can no longer be given up.
    _subscriptions.Add<EventMessage::GameOver>(Owner().Get<UIPopup>(), &UIPopup::Hide);
}

void PopupGiveUp::OnDestroy() {
    CommonController::HidePopup<IPopupGiveUpService>();
}

void PopupGiveUp::GiveUPButton() {
    GameController::GameLeave(true);
}

}  // namespace pipfort
