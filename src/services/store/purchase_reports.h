// The store's catalogue, and what analytics and attribution are told of a purchase.
#pragma once

#include <string>
#include <vector>

#include "platform/store.h"

namespace pipfort {

std::vector<std::string> StoreProductIds();

void ReportPurchaseToAttribution(const platform::Product& product, const std::string& sku);
void ReportFirstPurchase();
void ReportPayment(const platform::Product& product);
void ReportFailedPurchase(const platform::Product& product, const std::string& reason);

}  // namespace pipfort
