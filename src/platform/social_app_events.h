// The social network's app events. They need its login kit (SocialLogin) to be initialised.
#pragma once

#include <string>

namespace pipfort::platform {

class SocialAppEvents {
public:
    virtual ~SocialAppEvents() = default;

    virtual void ActivateApp() = 0;
    virtual void CompleteRegistration() = 0;
    // The item id travels as the parameter "item_id".
    virtual void LogPurchase(float amount, const std::string& currency, const std::string& itemId) = 0;
};

}  // namespace pipfort::platform
