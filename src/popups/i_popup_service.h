// Opens, hides and finds any popup by the interface of its controller (popups/popup_interfaces.h).
#pragma once

#include <type_traits>
#include <typeindex>
#include <utility>

#include "app/container/disposable.h"
#include "popups/popup_interfaces.h"

namespace pipfort {

class IPopupService : public IDisposable {
public:
    virtual void ShowPopup(std::type_index controller, const PopupArgs& args) = 0;
    virtual void HidePopup(std::type_index controller) = 0;
    // Builds the controller on first use.
    virtual IPopup* GetPopup(std::type_index controller) = 0;

    // ShowPopup<IPopupChangeLevelService>({oldLevel, newLevel}), or ShowPopup<IPopupOptionsService>()
    template <std::derived_from<IPopup> Controller>
    void ShowPopup(typename Controller::Args args) {
        ShowPopup(typeid(Controller), PopupArgs::For<Controller>(std::move(args)));
    }
    template <std::derived_from<IPopup> Controller>
    requires std::is_empty_v<typename Controller::Args>
    void ShowPopup() { ShowPopup<Controller>({}); }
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
