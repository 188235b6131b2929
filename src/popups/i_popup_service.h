// Opens, hides and finds any popup by the interface of its controller (popups/popup_interfaces.h).
#pragma once

#include <typeindex>

#include "app/container/disposable.h"
#include "popups/popup_interfaces.h"

namespace pipfort {

class IPopupService : public IDisposable {
public:
    virtual void ShowPopup(std::type_index controller, const PopupArgs& args) = 0;
    virtual void HidePopup(std::type_index controller) = 0;
    // Builds the controller on first use.
    virtual IPopup* GetPopup(std::type_index controller) = 0;

    // ShowPopup<IPopupChangeLevelService>({oldLevel, newLevel})
    template <std::derived_from<IPopup> Controller>
    void ShowPopup(const PopupArgs& args = {}) {
        ShowPopup(typeid(Controller), args);
    }
    template <std::derived_from<IPopup> Controller>
    void HidePopup() {
        HidePopup(typeid(Controller));
    }
    template <std::derived_from<IPopup> Controller>
    Controller* GetPopup() {
        IPopup* controller = GetPopup(typeid(Controller));
        return controller ? &dynamic_cast<Controller&>(*controller) : nullptr;
    }
};

}  // namespace pipfort
