// A store that charges nothing. Its sheet lets a purchase succeed, be cancelled or fail, and a purchase stays
// in the profile, to be offered again at every start, until the game confirms it.
#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "platform/protected_storage.h"
#include "platform/store.h"

namespace pipfort::platform {

class SandboxStore final : public Store, public Tracked {
public:
    explicit SandboxStore(ProtectedStorage& storage) : _storage(storage) {}

    void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    ValidatedReceipt Validate(const std::string& receipt, const std::string& applicationId) const override;

private:
    struct Purchase {
        std::string productId;
        std::string serial;
    };

    void Pay(const std::string& productId);
    void Deliver(const Purchase& purchase);
    std::vector<Purchase> Unconfirmed() const;
    void SetUnconfirmed(const std::vector<Purchase>& purchases);
    std::string TransactionId(const Purchase& purchase) const;
    std::string Sign(const std::string& purchaseData) const;

    ProtectedStorage& _storage;
    StoreListener* _listener = nullptr;
    std::vector<Product> _products;
};

}  // namespace pipfort::platform
