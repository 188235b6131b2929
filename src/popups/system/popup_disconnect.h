// Shown when the game has given up reconnecting by itself; its one button starts the attempts again.
#pragma once

#include "engine/ui/button.h"
#include "popups/popup_controller.h"

namespace pipfort {

class PopupDisconnect : public Component {
public:
    using Component::Component;

    void Init();

private:
    Ref<Button> _reconnectButton = Find<Button>("ReconnectButton");
};

class PopupDisconnectService final : public PopupController<IPopupDisconnectService, PopupDisconnect> {
public:
    PopupDisconnectService() : PopupController("PopupDisconnectWindow") {}

private:
    void Fill(PopupDisconnect& view, const Args& /*args*/) override { view.Init(); }
};

}  // namespace pipfort
