// The shop's cell of one store product.
#pragma once

#include <string>

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"

namespace pipfort {

class Text;
namespace platform {
struct ProductMetadata;
}

class ItemShop final : public Component {
public:
    // `number` is the cell's slot, from 1.
    ItemShop(Object& owner, int number);

    void SetSKU();
    // Without metadata the price stays empty.
    void Init(const platform::ProductMetadata* metadata);
    // The gems that the product gives, on the cells that show an amount.
    void ShowGems(int gems);

    std::string SKU;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    void BuyButton();
    void BlockShopButtons(bool isBlocked) { _isBlocked = isBlocked; }

    int _number;
    Ref<Text> _priceAndIsoCurrencyCodeText;
    bool _isBlocked = false;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
