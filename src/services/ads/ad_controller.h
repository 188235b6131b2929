// The facade through which views offer and show ads.
#pragma once

#include <functional>

#include "app/container/facade.h"

namespace pipfort {

class AdController final : public Facade<AdController> {
public:
    using Facade::Facade;

    // A change is announced by RewardAdAvailabilityChange.
    static bool IsRewardAdAvailable();
    // `callback` runs when the player has earned the reward.
    static void ShowRewardedAd(std::function<void()> callback);
    static void ShowInterstitial();
};

}  // namespace pipfort
