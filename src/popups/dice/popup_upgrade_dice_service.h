// Celebrates a die's new level, over the dice info that shows its new stats.
#pragma once

#include "menu/main/view_holders.h"
#include "popups/popup_controller.h"

namespace pipfort {

class IDiceService;

class PopupUpgradeDice final : public Component {
public:
    using Component::Component;

    Ref<CardItem> cardItem = Find<CardItem>("Card");
};

class PopupUpgradeDiceService final : public PopupController<IPopupUpgradeDiceService, PopupUpgradeDice> {
public:
    using Dependencies = Inject<IDiceService>;
    explicit PopupUpgradeDiceService(IDiceService& diceService)
        : PopupController("PopupUpgradeDice"), _diceService(diceService) {}

private:
    void Fill(PopupUpgradeDice& view, const Args& args) override;

    IDiceService& _diceService;
};

}  // namespace pipfort
