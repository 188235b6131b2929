// The ads service. Its notices come on the main thread, in a later frame than the call that causes them.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace pipfort::platform {

enum class AdUnit { RewardedVideo, Interstitial, Banner };

struct AdNotice {
    enum class Kind {
        AvailabilityChanged,
        Ready,
        LoadFailed,
        Opened,
        Started,
        Clicked,
        Ended,
        Rewarded,
        Closed,
        ShowSucceeded,
        ShowFailed,
        ScreenPresented,
        ScreenDismissed,
        LeftApplication
    };

    AdUnit unit;
    Kind kind;
    bool available = false;  // AvailabilityChanged
    std::string placement;   // Rewarded
    int errorCode = 0;       // The failures
    std::string errorDescription;
};

class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(std::string_view applicationKey, AdUnit unit) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void TrackNetworkState(bool on) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    Event<const AdNotice&> notice;
};

}  // namespace pipfort::platform
