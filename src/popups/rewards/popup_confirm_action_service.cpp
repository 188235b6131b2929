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
    Find<Button>("ConfirmButton").SetAction(std::move(onConfirm));
}

PopupConfirmActionService::PopupConfirmActionService(ICharacterService& characterService,
                                                     IPopupService& popupService)
    : PopupController("PopupConfirmAction"),
      _characterService(characterService),
      _popupService(popupService) {}

void PopupConfirmActionService::Fill(PopupConfirmAction& view, const PopupArgs& args) {
    const std::string& key = args.At<std::string>(0);
    if (key == "CURRENCY_EXCHANGE") {
        const int gems = args.At<int>(1);
        view.Init(key, "icons/coin", gems, [this, gems] { _characterService.CurrencyExchange(gems); });
    } else if (key == "RESET_RATE") {
        view.Init(key, "icons/trophy", _characterService.ResetRatePrice(),
                  [this] { _characterService.UserResetRate(); });
    } else if (key == "MENU_BTN_PVE_BUY_KEYS") {
        view.Init(key, "icons/key", _characterService.PvEKeysRefreshPrice(), [this] { BuyPvEKeys(); });
    }
}

void PopupConfirmActionService::BuyPvEKeys() {
    // Without its animation: a lack of gems leads to the shop, which must not lie under it.
    Destroy(_popupService.GetPopup<IPopupChatMessageService>()->Popup());
    _characterService.BuyPvEKeys();
}

}  // namespace pipfort
