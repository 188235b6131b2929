// Asks before gems are spent on coins, on co-op keys or on a reset of the rating.
#pragma once

#include "engine/ui/button.h"
#include "popups/popup_controller.h"

namespace pipfort {

class ICharacterService;
class IPopupService;

class PopupConfirmAction final : public Component {
public:
    using Component::Component;

    void Init(const std::string& key, const char* picture, int gems, Button::Action onConfirm);
};

class PopupConfirmActionService final
    : public PopupController<IPopupConfirmActionService, PopupConfirmAction> {
public:
    using Dependencies = Inject<ICharacterService, IPopupService>;
    PopupConfirmActionService(ICharacterService& characterService, IPopupService& popupService);

private:
    void Fill(PopupConfirmAction& view, const Args& args) override;
    void BuyPvEKeys();

    ICharacterService& _characterService;
    IPopupService& _popupService;
};

}  // namespace pipfort
