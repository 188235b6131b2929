// The analytics service: events, what is known of the user, and revenue.
#pragma once

#include <string>
#include <string_view>

#include "data/value.h"

namespace pipfort::platform {

struct Revenue {
    std::string productId;
    int quantity = 1;
    double price = 0;
    // The store's proof of the purchase; both are secrets.
    std::string purchaseData;
    std::string signature;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetLogging(bool on) = 0;
    virtual void TrackSessionEvents(bool on) = 0;
    virtual void Initialize(std::string_view apiKey) = 0;

    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, const Value& value) = 0;
    virtual void SetOnceUserProperty(std::string_view name, const Value& value) = 0;
    virtual void AddUserProperty(std::string_view name, int amount) = 0;
    virtual void LogEvent(std::string_view name, const Record& properties) = 0;
    virtual void LogRevenue(const Revenue& revenue) = 0;
};

}  // namespace pipfort::platform
