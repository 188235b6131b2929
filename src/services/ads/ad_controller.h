// The facade through which views reach the ads.
#pragma once

#include "app/container/facade.h"
#include "services/ads/i_ad_service.h"

namespace pipfort {

class AdController final : public Facade<AdController> {
public:
    using Facade::Facade;

    static bool IsRewardAdAvailable() { return Service<IAdService>()->RewardedAvailability(); }
    // The callback may run long after the view that asked is gone: wrap it in WhileAlive.
    static void ShowRewardedAd(std::function<void()> callback) {
        Service<IAdService>()->ShowRewarded(std::move(callback));
    }
    static void ShowInterstitial() { Service<IAdService>()->ShowInterstitial(); }
};

}  // namespace pipfort
