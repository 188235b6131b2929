// The shop's cell of one store product.
#pragma once

#include <string>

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
    void Init(const platform::ProductMetadata& metadata);

    std::string SKU;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuyButton();
    void BlockShopButtons(bool isBlocked);

    int _number;
    Ref<Text> _priceAndIsoCurrencyCodeText;
    bool _isBlocked = false;
};

}  // namespace pipfort
