// The facade through which views of the menu and the battle reach popups, dice views and logic counters.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "app/container/facade.h"
#include "popups/i_popup_service.h"

namespace pipfort {

// A declaration is enough, as containers pass through by reference.
class DiceContainer;

// Adds just static members, so callers need no instance. A popup is chosen by its Controller type,
// which is why those methods are templates defined in the header.
class CommonController final : public Facade<CommonController> {
public:
    using Facade::Facade;

    static void LogicIncVar(const std::string& incName, int treeID);
    static void GetNextDiceInfo(int curDiceID, bool isNext);
    static void SetDiceContainer(int diceID, DiceContainer& diceContainer, int level);
    static void SetFullDiceContainer(DiceContainer& diceContainer, int diceID, bool isDragEnable);

    template <class Controller>
    static void ShowPopup(typename Controller::Args args) {
        Service<IPopupService>()->ShowPopup<Controller>(std::move(args));
    }
    // Offered when Args has no data members. A popup that needs data fails to compile if shown
    // without arguments.
    template <class Controller>
    requires std::is_empty_v<typename Controller::Args>
    static void ShowPopup() { Service<IPopupService>()->ShowPopup<Controller>(); }
    template <class Controller>
    static void HidePopup() {
        Service<IPopupService>()->HidePopup<Controller>();
    }
    // The service's pointer is handed on without a null test.
    template <class Controller>
    static Controller* GetPopup() {
        return Service<IPopupService>()->GetPopup<Controller>();
    }
};

}  // namespace pipfort
