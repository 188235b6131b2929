#include "menu/shop/item_shop.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "app/main_controller.h"
#include "engine/base/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/store.h"

namespace pipfort {
namespace {

constexpr std::array kProductsBySlot{"dice.gems_1", "dice.gems_2", "dice.gems_3", "dice.gems_4",
                                     "dice.gems_5", "dice.gems_6", "dice.vip",    "dice.vip_pve"};
constexpr float kWholePricesAbove = 10;

// Stores count in millionths. Going through them makes 2.675 the exact half that it is on paper.
float RoundToCents(double price) {
    const double micros = std::round(price * 1e6);
    return static_cast<float>(RoundHalfEven(micros / 1e4) / 100);
}

}  // namespace

std::string FormatStorePrice(const platform::ProductMetadata& metadata) {
    const float price = RoundToCents(metadata.localizedPrice);
    return fmt::format("{} {:.7G}", metadata.isoCurrencyCode,
                       price > kWholePricesAbove ? RoundHalfEven(price) : price);
}

ItemShop::ItemShop(Object& owner, int number)
    : Component(owner), _number(number), _priceAndIsoCurrencyCodeText(Find<Text>("PriceText")) {
    owner.GetOrAdd<Button>().SetAction(this, &ItemShop::BuyButton);
}

void ItemShop::SetSKU() {
    if (_number >= 1 && _number <= std::ssize(kProductsBySlot)) SKU = kProductsBySlot[_number - 1];
}

void ItemShop::Init(const platform::ProductMetadata* metadata) {
    _priceAndIsoCurrencyCodeText->SetText(metadata ? FormatStorePrice(*metadata) : "");
}

void ItemShop::ShowGems(int gems) {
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
