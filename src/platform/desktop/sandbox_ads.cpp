#include "platform/desktop/sandbox_ads.h"

#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"
#include "platform/desktop/system_sheet.h"

namespace pipfort::platform {
namespace {

using enum AdNotice::Kind;

constexpr float kAdSeconds = 3;
constexpr int kAlreadyShowing = 1;

}  // namespace

void SandboxAds::Initialize(std::string_view /*applicationKey*/, AdUnit unit) {
    if (unit == AdUnit::RewardedVideo) Tell({unit, AvailabilityChanged, true});
    if (unit == AdUnit::Interstitial) LoadInterstitial();
}

void SandboxAds::Show(AdUnit unit) {
    if (std::exchange(_showing, true)) {
        return Tell({.unit = unit,
                     .kind = ShowFailed,
                     .errorCode = kAlreadyShowing,
                     .errorDescription = "an ad is showing"});
    }
    Tell({unit, Opened});
    Tell({unit, unit == AdUnit::RewardedVideo ? Started : ShowSucceeded});
    RoutineRunner::Start(Play(unit, ShowSystemSheet("AdScreen")));
}

Routine SandboxAds::Play(AdUnit unit, Ref<Popup> screen) {
    const auto isOpen = [&screen] { return screen && screen->GetState() != Popup::State::Hiding; };
    float watched = 0;
    while (watched < kAdSeconds && isOpen()) {
        screen->Owner().Set("watched", watched / kAdSeconds);
        co_await NextFrame();
        watched += Time::Delta();
    }
    if (isOpen()) {
        screen->Hide();
        if (unit == AdUnit::RewardedVideo) {
            Tell({unit, Ended});
            Tell({.unit = unit, .kind = Rewarded, .placement = "sandbox"});
        }
    }
    Tell({unit, Closed});
    _showing = false;
}

void SandboxAds::Tell(AdNotice adNotice) {
    PostToMainThread(WhileAlive([this, adNotice = std::move(adNotice)] { notice.Raise(adNotice); }));
}

}  // namespace pipfort::platform
