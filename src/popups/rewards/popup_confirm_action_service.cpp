/*
 * Shows what a purchase or reset costs and carries it out only when the confirm button is pressed.
 * Fill picks the text, picture, price and callback for the action, and the view merely displays
 * them and hands the callback to its button.
 */
#include "popups/rewards/popup_confirm_action_service.h"

#include "api/profile/i_character_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/i_popup_service.h"

namespace pipfort {

void PopupConfirmAction::Init(const std::string& key, const char* picture, int gems,
                              Button::Action onConfirm) {
    Find<Text>("BodyText").SetTerm(key);
    Find<Image>("Subject").SetSprite(picture);
    Find<Text>("PriceText").SetText(std::to_string(gems));
    // The callback is moved into the button, which keeps it until the press.
    Find<Button>("ConfirmButton").SetAction(std::move(onConfirm));
}

PopupConfirmActionService::PopupConfirmActionService(ICharacterService& characterService,
                                                     IPopupService& popupService)
    : PopupController("PopupConfirmAction"),
      _characterService(characterService),
      _popupService(popupService) {}

void PopupConfirmActionService::Fill(PopupConfirmAction& view, const Args& args) {
    switch (args.action) {
        case Action::CurrencyExchange:
            // The amount is captured by value, because the arguments are only a reference and the
            // press comes after Fill has returned.
            return view.Init("CURRENCY_EXCHANGE", "icons/coin", args.hardMoney,
                             [this, gems = args.hardMoney] { _characterService.CurrencyExchange(gems); });
        case Action::ResetRate:
            // The price shown is the one at the time of filling; the reset call itself passes
            // none.
            return view.Init("RESET_RATE", "icons/trophy", _characterService.ResetRatePrice(),
                             [this] { _characterService.UserResetRate(); });
        case Action::BuyPvEKeys:
            return view.Init("MENU_BTN_PVE_BUY_KEYS", "icons/key", _characterService.PvEKeysRefreshPrice(),
                             [this] { BuyPvEKeys(); });
    }
}

void PopupConfirmActionService::BuyPvEKeys() {
    // Without its animation: a lack of gems leads to the shop, which must not lie under it.
    Destroy(_popupService.GetPopup<IPopupChatMessageService>()->Popup());
    // Comes after the chat message popup is destroyed, since the purchase may open the shop.
    _characterService.BuyPvEKeys();
}

}  // namespace pipfort
