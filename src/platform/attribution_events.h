// Named events for the service that attributes installs to campaigns.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pipfort::platform {

class AttributionEvents {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // The service's standard purchase event and its keys.
    static constexpr const char* kPurchase = "purchase";
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kRevenue = "revenue";
    static constexpr const char* kQuantity = "quantity";

    virtual ~AttributionEvents() = default;

    virtual void SendEvent(const std::string& name, const Properties& properties) = 0;
};

}  // namespace pipfort::platform
