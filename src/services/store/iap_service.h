// Takes a purchase from the store to the game server, which verifies and credits it, and only then confirms
// it at the store. Until then the store offers it again at every start, so a paid purchase is never lost.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/value.h"
#include "engine/scene/routine.h"
#include "services/startup/i_server_service.h"
#include "services/startup/server_messages.h"
#include "services/store/i_iap_service.h"

namespace pipfort {

class IAPService final : public IIAPService, private platform::StoreListener {
public:
    using Dependencies = Inject<IServerService>;
    explicit IAPService(IServerService& serverService);

    const platform::ProductMetadata* GetProductMetadata(const std::string& productId) const override;
    void BuyItem(const std::string& productId) override;
    void Dispose() override {}

    void NotifyGoogleOrderSucceeded(const std::string& itemId, const std::string& token);
    void NotifyAppleOrderSucceeded(const std::string& receipt);
    void RequestPaymentInfo(std::function<void(const Record&)> callback);

private:
    struct Purchase {
        std::string token;
        platform::Product product;
    };

    void OnInitialized() override;
    void OnInitializeFailed(const std::string& reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, const std::string& reason) override;

    void ProcessPendingPayments();
    void EndPaymentProcessing();
    void NotifyServer(const Purchase& purchase);
    Routine SafeNotifyServer(std::string itemId, std::string token);
    void ProcessParloMessage(const Record& data, bool original);
    void OnUserLogin(const Incoming<>& message);
    void OnPaymentNotify(const Incoming<>& message);
    void OnPaymentVerificationResult(const Record& reply);
    std::optional<platform::Product> ConfirmPendingPurchase(const std::string& token);

    IServerService& _serverService;
    ServerMessageRoutes _serverMessages;
    platform::Store* _storeController = nullptr;
    // Waiting for the server's word, oldest first; they are verified one at a time.
    std::vector<Purchase> _productsToConsume;
    // The purchase being verified, from the moment it is taken up until the server's answer. A request or an
    // answer lost with the connection is asked again after the next login.
    std::optional<Purchase> _unanswered;
    bool _isServerNotifying = false;
    bool _isPaymentProcessing = false;
};

}  // namespace pipfort
