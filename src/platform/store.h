// The in-app purchase service, for consumable products. The listener is called on the main thread.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pipfort::platform {

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

// The price as the game shows it, in one form wherever it appears: "USD 4.99", and whole above 10.
std::string FormatStorePrice(const ProductMetadata& metadata);

struct Product {
    std::string id;
    std::string storeSpecificId;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // Of a purchased product. The receipt, a secret, is {"Payload": "{\"json\": ..., \"signature\": ...}"}.
    std::string transactionID;
    std::string receipt;
};

struct ValidatedReceipt {
    std::string productID;
    // Only the stores that the game server can ask give one.
    std::optional<std::string> purchaseToken;
};

class ReceiptSecurityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A pending purchase is offered again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete = 0, Pending = 1 };

class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& reason) = 0;

protected:
    ~StoreListener() = default;
};

class Store {
public:
    virtual ~Store() = default;

    // The listener must live for as long as frames run.
    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
    // Null when the store does not list it.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    // Throws ReceiptSecurityError for a forged receipt, or one for another application.
    virtual ValidatedReceipt Validate(const std::string& receipt, const std::string& applicationId) const = 0;
};

}  // namespace pipfort::platform
