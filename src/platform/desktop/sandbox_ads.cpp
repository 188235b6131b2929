/*
 * Plays a pretend ad on a system sheet and reports its course as notices. `Show` opens the sheet
 * and starts `Play`, a routine that moves the progress on frame by frame, pays the reward for a
 * video watched to the end, and waits for the sheet to close. Notices are posted, so listeners
 * hear them in order and outside the call that caused them.
 */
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
    // Tests and sets the flag in one go. A second `Show` during an ad fails with code 1 and leaves
    // the first one running.
    if (std::exchange(_showing, true)) {
        return Tell({.unit = unit,
                     .kind = ShowFailed,
                     .errorCode = kAlreadyShowing,
                     .errorDescription = "an ad is showing"});
    }
    Tell({unit, Opened});
    Tell({unit, unit == AdUnit::RewardedVideo ? Started : ShowSucceeded});
    Popup& screen = ShowSystemSheet("AdScreen");
    _closedEarly = false;
    // A phone's ad network says so when a video is closed before it has paid; the screen goes on OK.
    screen.Owner().Find("SkipButton").GetOrAdd<Button>().SetAction([this, unit, &screen] {
        // An interstitial just closes. A video stays on screen with its outcome text, and the flag
        // ends the progress loop without a reward.
        if (unit != AdUnit::RewardedVideo) return screen.Hide();
        _closedEarly = true;
        Object& root = screen.Owner();
        root.Find("SkipButton").SetActive(false);
        for (const char* outcome : {"OutcomeText", "OkButton"}) root.Find(outcome).SetActive(true);
    });
    RoutineRunner::Start(Play(unit, screen));
}

Routine SandboxAds::Play(AdUnit unit, Ref<Popup> screen) {
    // The reference may be empty once the popup is destroyed, so that is tested before its state.
    const auto isOpen = [&screen] { return screen && screen->GetState() != Popup::State::Hiding; };
    float watched = 0;
    while (watched < kAdSeconds && isOpen() && !_closedEarly) {
        screen->Owner().Set("watched", watched / kAdSeconds);
        co_await NextFrame();
        watched += Time::Delta();
    }
    // The loop also ends when the sheet closes or the video is skipped; only a full run gets in
    // here.
    if (isOpen() && !_closedEarly) {
        screen->Hide();
        if (unit == AdUnit::RewardedVideo) {
            Tell({unit, Ended});
            Tell({.unit = unit, .kind = Rewarded, .placement = "sandbox"});
        }
    }
    while (isOpen()) co_await NextFrame();
    Tell({unit, Closed});
    // `Closed` is still in the queue at this point, so a listener that answers it with `Show`
    // finds the flag free.
    _showing = false;
}

void SandboxAds::Tell(AdNotice adNotice) {
    PostToMainThread(WhileAlive([this, adNotice = std::move(adNotice)] { notice.Raise(adNotice); }));
}

}  // namespace pipfort::platform
