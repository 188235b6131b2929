// Asks whether the player really means to give the match up.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class PopupGiveUp final : public Component {
public:
    using Component::Component;

private:
    void OnCreate() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void OnDestroy() override;
    void GiveUPButton();

    Subscriptions _subscriptions;
};

class PopupGiveUpService final : public PopupController<IPopupGiveUpService, PopupGiveUp> {
public:
    PopupGiveUpService() : PopupController("PopupGiveUp") {}
};

}  // namespace pipfort
