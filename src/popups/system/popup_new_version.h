// Shown when this version of the game has been switched off. It cannot be closed.
#pragma once

#include "popups/popup_controller.h"

namespace pipfort {

class PopupNewVersion : public Component {
public:
    using Component::Component;

    void OpenUpdatePage();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

class PopupNewVersionService final : public PopupController<IPopupNewVersionService, PopupNewVersion> {
public:
    PopupNewVersionService() : PopupController("PopupNewVersion") {}
};

}  // namespace pipfort
