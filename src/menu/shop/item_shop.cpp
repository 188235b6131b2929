/*
 * Ties a shop cell to a store product by its slot and starts the purchase on a tap. SetSKU has to
 * come before a tap, which buys whatever `SKU` holds.
 */
#include "menu/shop/item_shop.h"

#include <array>

#include "app/main_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/store.h"

namespace pipfort {
namespace {

// The order must match the cells' names in menu_shop.cpp, where the slots are numbered: slot 7
// takes entry 6, "dice.vip".
constexpr std::array kProductsBySlot{"dice.gems_1", "dice.gems_2", "dice.gems_3", "dice.gems_4",
                                     "dice.gems_5", "dice.gems_6", "dice.vip",    "dice.vip_pve"};

}  // namespace

ItemShop::ItemShop(Object& owner, int number)
    : Component(owner), _number(number), _priceAndIsoCurrencyCodeText(Find<Text>("PriceText")) {
    owner.GetOrAdd<Button>().SetAction(this, &ItemShop::BuyButton);
}

void ItemShop::SetSKU() {
    // A slot outside the table leaves `SKU` as it was.
    if (_number >= 1 && _number <= std::ssize(kProductsBySlot)) SKU = kProductsBySlot[_number - 1];
}

void ItemShop::Init(const platform::ProductMetadata* metadata) {
    _priceAndIsoCurrencyCodeText->SetText(metadata ? platform::FormatStorePrice(*metadata) : "");
}

void ItemShop::ShowGems(int gems) {
    // Cells without an amount text, such as a pass may be, are left alone.
    if (Object* amount = Owner().TryFind("AmountText"); amount && gems > 0)
        amount->GetOrAdd<Text>().SetText(std::to_string(gems));
}

void ItemShop::OnEnable() {
    _subscriptions.Add<EventMessage::BlockShopButtons>(this, &ItemShop::BlockShopButtons);
}

void ItemShop::BuyButton() {
    if (!_isBlocked) MainController::BuyItem(SKU);
}

}  // namespace pipfort
