// Selling the store's products for real money.
#pragma once

#include <string>

#include "app/container/disposable.h"
#include "platform/store.h"

namespace pipfort {

class IIAPService : public IDisposable {
public:
    // Null before the store is initialised, and for a product that it does not list.
    virtual const platform::ProductMetadata* GetProductMetadata(const std::string& productId) const = 0;
    // Ignored while another purchase is being processed. BlockShopButtons and OnPurchaseSuccess tell how it
    // goes.
    virtual void BuyItem(const std::string& productId) = 0;
};

}  // namespace pipfort
