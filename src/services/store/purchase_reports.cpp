/*
 * Maps product ids to dollar prices and turns a platform product into analytics and attribution
 * events. The payment and failure reports put the store's own price fields on their records
 * through WithPrice, while the dollar amounts feed only the revenue record. The same table
 * supplies the list of product ids, so a new product is added in one place. No state is kept
 * between calls.
 */
#include "services/store/purchase_reports.h"

#include <nlohmann/json.hpp>

#include "data/expando_object.h"
#include "engine/base/text.h"
#include "platform/analytics.h"
#include "platform/attribution_events.h"
#include "platform/facility.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {
namespace {

using platform::AttributionEvents;
using Tracker = AnalyticsTracker;

// The dollar prices are for analytics only; the player sees the store's.
constexpr std::pair<std::string_view, double> kProductsInUsd[] = {
    {"dice.gems_1", 1.99},  {"dice.gems_2", 4.99},  {"dice.gems_3", 9.99}, {"dice.gems_4", 19.99},
    {"dice.gems_5", 49.99}, {"dice.gems_6", 99.99}, {"dice.vip", 19.99},   {"dice.vip_pve", 2.99}};

// The first match in table order wins, so the order matters where one id begins another, as
// dice.vip does dice.vip_pve. An id without a match gives 0, and ReportPayment still sends that 0
// as the price.
double PriceInUsd(const std::string& productId) {
    for (const auto& [id, price] : kProductsInUsd) {
        if (Contains(id, productId)) return price;
    }
    return 0;
}

// Empty unless `json` is an object with a text under `key`.
std::string MemberText(const std::string& json, const char* key) {
    // The false turns parse exceptions off: broken text gives a discarded value, which is not an
    // object, so the result is empty and nothing is thrown.
    const auto object = nlohmann::json::parse(json, nullptr, false);
    return object.is_object() && object.contains(key) && object[key].is_string()
               ? object[key].get<std::string>()
               : "";
}

Record WithPrice(Record properties, const platform::Product& product) {
    properties->Set("storeSpecificId", product.storeSpecificId);
    properties->Set("isoCurrencyCode", product.metadata.isoCurrencyCode);
    properties->Set("localizedPrice", product.metadata.localizedPrice);
    properties->Set("localizedPriceString", product.metadata.localizedPriceString);
    return properties;
}

}  // namespace

std::vector<std::string> StoreProductIds() {
    std::vector<std::string> ids;
    for (const auto& [id, price] : kProductsInUsd) ids.emplace_back(id);
    return ids;
}

void ReportPurchaseToAttribution(const platform::Product& product, const std::string& sku) {
    platform::Get<AttributionEvents>().SendEvent(
        AttributionEvents::kPurchase, {{AttributionEvents::kCurrency, product.metadata.isoCurrencyCode},
                                       {AttributionEvents::kRevenue, product.metadata.localizedPriceString},
                                       {AttributionEvents::kQuantity, "1"},
                                       {"TRANSACTION_ID", product.transactionID},
                                       {"SKU", sku}});
}

void ReportFirstPurchase() {
    platform::Get<AttributionEvents>().SendEvent("Unique_PU", {});
}

void ReportPayment(const platform::Product& product) {
    // The receipt is JSON within JSON: Payload is itself a text that is parsed again to reach json
    // and signature. Without a Payload no revenue is sent, but the payment event below still goes
    // out.
    if (const std::string payload = MemberText(product.receipt, "Payload"); !payload.empty()) {
        Tracker::TrackRevenue({product.id, 1, PriceInUsd(product.id), MemberText(payload, "json"),
                               MemberText(payload, "signature")});
    }
    Tracker::TrackEvent(
        Tracker::EVENT_IAP_PAYMENT,
        WithPrice(MakeRecord({{"id", product.id}, {"price", product.metadata.localizedPrice}}), product));
}

void ReportFailedPurchase(const platform::Product& product, const std::string& reason) {
    Tracker::TrackEvent(Tracker::EVENT_ERROR, MakeRecord({{"type", "OnPurchaseFailed"}, {"reason", reason}}));
    Tracker::TrackEvent(Tracker::EVENT_IAP_FAILED, WithPrice(MakeRecord({{"product", product.id}}), product));
}

}  // namespace pipfort
