// Passes each request on to the controller of the popup that it names.
#pragma once

#include "popups/i_popup_service.h"
#include "popups/popup_factory.h"

namespace pipfort {

class PopupService final : public IPopupService {
public:
    using Dependencies = Inject<IFactoryService<IPopup>>;
    explicit PopupService(IFactoryService<IPopup>& factoryService) : _factoryService(factoryService) {}

    void ShowPopup(std::type_index controller, const PopupArgs& args) override {
        GetPopup(controller)->ShowPopup(args);
    }
    void HidePopup(std::type_index controller) override { GetPopup(controller)->HidePopup(); }
    IPopup* GetPopup(std::type_index controller) override { return &_factoryService.GetService(controller); }
    void Dispose() override {}

private:
    IFactoryService<IPopup>& _factoryService;
};

}  // namespace pipfort
