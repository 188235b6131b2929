// Finds a popup's controller in the container, which builds it at its first use.
#pragma once

#include <typeindex>

#include "app/container/di_container.h"
#include "popups/popup_interfaces.h"

namespace pipfort {

template <class T>
class IFactoryService : public IDisposable {
public:
    virtual T& GetService(std::type_index type) = 0;
};

class PopupFactory final : public IFactoryService<IPopup> {
public:
    explicit PopupFactory(DIContainer& container) : _container(container) {}

    // Throws std::bad_cast when the service is not a popup controller.
    IPopup& GetService(std::type_index type) override {
        auto* controller = dynamic_cast<IPopup*>(_container.Resolve(type).disposable);
        if (!controller) throw std::bad_cast();
        return *controller;
    }
    void Dispose() override {}

private:
    DIContainer& _container;
};

}  // namespace pipfort
