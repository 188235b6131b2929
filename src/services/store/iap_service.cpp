/*
 * Takes a purchase from the store through receipt validation and the game server's verdict to its
 * confirmation at the store. Purchases queue by token; the oldest is sent to the server, and the
 * verdict removes it and moves on to the next. One is confirmed once the server accepts it or says
 * that it knows it already. Of the shared state, _isPaymentProcessing holds off new purchases,
 * _isServerNotifying limits sending to one routine at a time, and _unanswered keeps what must be
 * sent again after a login.
 */
#include "services/store/iap_service.h"

#include "api/parlo_api.h"
#include "app/bus/event_controller.h"
#include "app/routines/routine_controller.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "net/session/parlo_communicator.h"
#include "net/session/parlo_kit_action_self_request.h"
#include "platform/facility.h"
#include "services/analytics/social_tracker.h"
#include "services/store/purchase_reports.h"

namespace pipfort {
namespace {

using platform::Product;
using platform::PurchaseProcessingResult;

void BlockShopButtons(bool isBlocked) {
    EventController::Invoke<EventMessage::BlockShopButtons>(isBlocked);
}

// Runs its action when a routine's frame goes, whether the routine has ended or has been dropped.
struct AtRoutineEnd {
    std::function<void()> action;
    ~AtRoutineEnd() { action(); }
};

}  // namespace

IAPService::IAPService(IServerService& serverService) : _serverService(serverService) {
    EventController::AddListener<EventMessage::OnServerResponse>(this, &IAPService::ProcessParloMessage);
    _serverMessages.On(server_message::kUserLogin, this, &IAPService::OnUserLogin);
    _serverMessages.On(server_message::kGooglePaymentNotify, this, &IAPService::OnPaymentNotify);
    _serverMessages.On(server_message::kApplePaymentNotify, this, &IAPService::OnPaymentNotify);
    // Comes last because the store reports to this object, and the verdicts on what it delivers
    // need the routes above.
    platform::Get<platform::Store>().Initialize(StoreProductIds(), *this);
}

void IAPService::OnInitialized() {
    // Doubles as the sign that the store is ready: while the pointer is null, no metadata is found
    // and BuyItem does nothing.
    _storeController = &platform::Get<platform::Store>();
}

void IAPService::OnInitializeFailed(const std::string& reason) {
    Log::Error("[IAPService] The store could not be initialised: {}", reason);
}

const platform::ProductMetadata* IAPService::GetProductMetadata(const std::string& productId) const {
    const Product* product = _storeController ? _storeController->FindProduct(productId) : nullptr;
    // Points into the store's own product, so the caller must not delete it.
    return product ? &product->metadata : nullptr;
}

void IAPService::BuyItem(const std::string& productId) {
    if (!_storeController || _isPaymentProcessing) return;
    // Blocked before the look-up and freed at once if the product cannot be bought. Otherwise the
    // buttons stay blocked until the purchase fails or its verdict arrives.
    BlockShopButtons(true);
    const Product* product = _storeController->FindProduct(productId);
    if (!product || !product->availableToPurchase) return BlockShopButtons(false);
    _storeController->InitiatePurchase(*product);
}

void IAPService::OnPurchaseFailed(const Product& product, const std::string& reason) {
    ReportFailedPurchase(product, reason);
    EndPaymentProcessing();
}

// Complete tells the store that the purchase is finished with; Pending keeps it open until
// ConfirmPendingPurchase. A purchase whose receipt fails validation is therefore closed without
// being sent to the server.
PurchaseProcessingResult IAPService::ProcessPurchase(const Product& product) {
    _isPaymentProcessing = true;
    platform::ValidatedReceipt receipt;
    try {
        receipt = platform::Get<platform::Store>().Validate(product.receipt, Application::kId);
    } catch (const platform::ReceiptSecurityError&) {
        Log::Error("Invalid receipt");
        EndPaymentProcessing();
        return PurchaseProcessingResult::Complete;
    }

    if (receipt.purchaseToken) {
        // A token already queued has its entry replaced in place, since the store can deliver an
        // unconfirmed purchase again. With A and B queued, a second A leaves two entries, not
        // three.
        const auto earlier = std::ranges::find(_productsToConsume, *receipt.purchaseToken, &Purchase::token);
        (earlier != _productsToConsume.end() ? *earlier : _productsToConsume.emplace_back()) = {
            *receipt.purchaseToken, product};
    }
    // True when the receipt has no token and no earlier purchase is waiting, which leaves nothing
    // to send.
    if (_productsToConsume.empty()) {
        EndPaymentProcessing();
        return PurchaseProcessingResult::Complete;
    }
    ReportPurchaseToAttribution(product, receipt.productID);
    ProcessPendingPayments();
    return PurchaseProcessingResult::Pending;
}

void IAPService::EndPaymentProcessing() {
    _isPaymentProcessing = false;
    BlockShopButtons(false);
}

// Called for a new purchase and again after each verdict, so the queue drains one at a time from
// the front. An empty queue lowers the flag, which lets BuyItem work again.
void IAPService::ProcessPendingPayments() {
    if (!_storeController || _productsToConsume.empty()) {
        _isPaymentProcessing = false;
        return;
    }
    const Purchase purchase = _productsToConsume.front();
    NotifyServer(purchase);
    ReportPayment(purchase.product);
}

void IAPService::NotifyServer(const Purchase& purchase) {
    // Recorded before the test below, so that the purchase is sent again at the next login even if
    // no routine is started for it now.
    _unanswered = purchase;
    if (std::exchange(_isServerNotifying, true)) return;
    RoutineController::StartRoutine(SafeNotifyServer(purchase.product.storeSpecificId, purchase.token));
}

// The strings are taken by value because the routine outlives the call that starts it; references
// to the caller's purchase would dangle after the first wait.
Routine IAPService::SafeNotifyServer(std::string itemId, std::string token) {
    // Not a completion action: a lost connection stops all routines without running those.
    const AtRoutineEnd done{WhileAlive([this] { _isServerNotifying = false; })};
    while (!_serverService.Server() || !_serverService.Server()->LoggedIn()) co_await NextFrame();
    // Raised here as well, because a purchase sent again after a login does not pass through
    // ProcessPurchase.
    _isPaymentProcessing = true;
    NotifyGoogleOrderSucceeded(itemId, token);
}

void IAPService::NotifyGoogleOrderSucceeded(const std::string& itemId, const std::string& token) {
    _serverService.Api()->PaymentGoogle().Notify(token, itemId);
}

void IAPService::NotifyAppleOrderSucceeded(const std::string& receipt) {
    _serverService.Api()->PaymentApple().Notify(receipt);
}

void IAPService::RequestPaymentInfo(std::function<void(const Record&)> callback) {
    _serverService.Server()
        ->CreateKitActionSelfRequest("payment.info", MakeRecord({{"provider", "goog"}}))
        ->Request(std::move(callback));
}

void IAPService::ProcessParloMessage(const Record& data, bool /*original*/) {
    _serverMessages.Route(data);
}

void IAPService::OnUserLogin(const Incoming<>& /*message*/) {
    // The connection may have gone before the verdict came, so the purchase is sent again at each
    // login until a verdict with its token clears it. The copy keeps NotifyServer from assigning
    // _unanswered to itself.
    if (_unanswered) NotifyServer(Purchase(*_unanswered));
}

void IAPService::OnPaymentNotify(const Incoming<>& message) {
    Log::Info("[IAPService] {}: {}", message.type, message.errorCode);
    OnPaymentVerificationResult(message.data);
}

// Any verdict takes its purchase out of the queue, but they differ at the store: "ok" confirms and
// announces it, "transactionExists" confirms it quietly, and other codes leave it unconfirmed.
void IAPService::OnPaymentVerificationResult(const Record& reply) {
    const std::string errorCode = reply->SafeGetString("errorCode");
    std::string token = reply->SafeGetString("token");
    // A request turned down unread comes back without its token. It was the oldest purchase's, which would
    // otherwise be sent again, and turned down again, for ever.
    if (token.empty() && errorCode != "ok" && !_productsToConsume.empty())
        token = _productsToConsume.front().token;
    // A purchase sent twice is answered twice, and the late answer must not take the next purchase's place.
    if (_unanswered && _unanswered->token == token) _unanswered.reset();
    if (errorCode == "ok") {
        // Tested when the verdict arrives: a payment count of 0 in the player's attributes marks
        // this as the first purchase.
        if (_serverService.Api()->UserAttr().Attributes()->numPayments <= 0) ReportFirstPurchase();
        BlockShopButtons(false);
        // Gives nothing for a token no longer queued, as with the second answer to a purchase sent
        // twice, so that one is not tracked again.
        const auto product = ConfirmPendingPurchase(token);
        EventController::Invoke<EventMessage::OnPurchaseSuccess>();
        if (product && SocialTracker::InstanceInitialized())
            SocialTracker::Instance().TrackPurchase(*product);
    } else if (errorCode == "transactionExists" && _storeController) {
        ConfirmPendingPurchase(token);
    }

    // A refused purchase is dropped for this run only: it stays unconfirmed at the store.
    std::erase_if(_productsToConsume, [&](const Purchase& purchase) { return purchase.token == token; });
    // Runs after the removal, so the front is now the next purchase and not the one just answered.
    ProcessPendingPayments();
    // Relies on the flag as the call above left it. If A is refused while B is queued, the buttons
    // stay blocked until the verdict on B; with nothing queued they are freed here.
    if (errorCode != "ok" && !_isPaymentProcessing) BlockShopButtons(false);
}

std::optional<Product> IAPService::ConfirmPendingPurchase(const std::string& token) {
    const auto purchase = std::ranges::find(_productsToConsume, token, &Purchase::token);
    if (purchase == _productsToConsume.end()) return std::nullopt;
    // Moved out before the erase destroys the entry, as the store and the caller both still need
    // it.
    Product product = std::move(purchase->product);
    _productsToConsume.erase(purchase);
    _storeController->ConfirmPendingPurchase(product);
    return product;
}

}  // namespace pipfort
