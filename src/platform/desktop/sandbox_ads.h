// Ads without advertisers: a short screen of the game's own that pays only when it is watched to its end.
#pragma once

#include "engine/scene/routine.h"
#include "platform/ads.h"

namespace pipfort {
class Popup;
}

namespace pipfort::platform {

class SandboxAds final : public Ads, public Tracked {
public:
    void Initialize(std::string_view applicationKey, AdUnit unit) override;
    void ValidateIntegration() override {}
    void TrackNetworkState(bool /*on*/) override {}
    // The screen runs on game time, which stands still in the background anyway.
    void OnApplicationPause(bool /*paused*/) override {}
    void ShowRewardedVideo() override { Show(AdUnit::RewardedVideo); }
    void LoadInterstitial() override { Tell({AdUnit::Interstitial, AdNotice::Kind::Ready}); }
    void ShowInterstitial() override { Show(AdUnit::Interstitial); }

private:
    void Show(AdUnit unit);
    Routine Play(AdUnit unit, Ref<Popup> screen);
    void Tell(AdNotice adNotice);

    bool _showing = false;
    bool _closedEarly = false;
};

}  // namespace pipfort::platform
