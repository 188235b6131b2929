// Wraps the ads service: what is ready, whose reward is due, and the pause after an interstitial.
#pragma once

#include "engine/scene/routine.h"
#include "platform/ads.h"
#include "services/ads/i_ad_service.h"

namespace pipfort {

// Holds what must be remembered between a request and the notices that answer it. Both
// availabilities start false, so requests are refused until a notice says otherwise.
class AdService final : public IAdService {
public:
    AdService();

    bool InterstitialAvailability() const override { return _interstitialAvailability; }
    bool RewardedAvailability() const override { return _rewardedAvailability; }
    void ShowRewarded(std::function<void()> callback) override;
    void ShowInterstitial() override;
    void Dispose() override {}

private:
    void OnApplicationPause(bool isPaused);
    void OnNotice(const platform::AdNotice& notice);
    void OnRewardedNotice(const platform::AdNotice& notice);
    void OnInterstitialNotice(const platform::AdNotice& notice);
    Routine InterstitialCooldownRoutine();

    platform::Ads& _ads;
    // Whoever made the last accepted ShowRewarded call.
    std::function<void()> _rewardRewardCallback;
    // Seconds until another interstitial may be shown; at 0 the cooldown no longer holds one back.
    float _interstitialAdCurrentCooldown = 0;
    bool _rewardedAvailability = false;
    bool _interstitialAvailability = false;
};

}  // namespace pipfort
