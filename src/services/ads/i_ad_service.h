// Rewarded videos and interstitials.
#pragma once

#include <functional>

#include "app/container/disposable.h"

namespace pipfort {

class IAdService : public IDisposable {
public:
    virtual bool InterstitialAvailability() const = 0;
    // Its changes are announced as RewardAdAvailabilityChange.
    virtual bool RewardedAvailability() const = 0;
    // The callback runs only when the video has paid out.
    virtual void ShowRewarded(std::function<void()> callback) = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace pipfort
