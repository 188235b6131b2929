// How the game reaches a facility of the device: by its interface, whatever form the program installed.
#pragma once

#include <stdexcept>
#include <utility>

#include "engine/base/type_name.h"

namespace pipfort::platform {

namespace detail {
template <class Interface>
inline Interface* installed = nullptr;
}

// Null when this device lacks the facility.
template <class Interface>
Interface* Find() {
    return detail::installed<Interface>;
}

template <class Interface>
Interface& Get() {
    if (Interface* facility = Find<Interface>()) return *facility;
    throw std::logic_error("no " + TypeName(typeid(Interface)) + " is installed");
}

// Owns one form of a facility and offers it for as long as it lives.
template <class Interface, class Form = Interface>
class Installed {
public:
    template <class... Args>
    explicit Installed(Args&&... args)
        : _form(std::forward<Args>(args)...),
          _previous(std::exchange(detail::installed<Interface>, &_form)) {}
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    ~Installed() { detail::installed<Interface> = _previous; }

    Form& operator*() { return _form; }
    Form* operator->() { return &_form; }

private:
    Form _form;
    Interface* _previous;
};

}  // namespace pipfort::platform
