// What a request to show a popup carries on its way to the controller: the Args of the controller's
// interface. IPopupService packs them and PopupController unpacks them, each by the same interface, so a
// show is checked against its popup's Args where it is written.
#pragma once

#include <any>
#include <utility>

namespace pipfort {

class PopupArgs {
public:
    template <class Interface>
    static PopupArgs For(typename Interface::Args args) {
        PopupArgs packed;
        packed._args = std::move(args);
        return packed;
    }

    template <class Interface>
    const typename Interface::Args& Of() const {
        return std::any_cast<const typename Interface::Args&>(_args);
    }

private:
    std::any _args;
};

}  // namespace pipfort
