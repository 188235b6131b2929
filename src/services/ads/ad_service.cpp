/*
 * Shows rewarded videos and interstitials when they are ready, and follows their progress through
 * the notices of the platform's ads. OnNotice logs each notice and passes it on by unit; a
 * banner's is only logged. ShowRewarded stores a callback that the later Rewarded notice runs. An
 * interstitial that opens starts a cooldown, which a routine counts down and ShowInterstitial
 * respects.
 */
#include "services/ads/ad_service.h"

#include "app/build_settings.h"
#include "app/bus/event_controller.h"
#include "app/routines/routine_controller.h"
#include "engine/base/log.h"
#include "platform/attribution_events.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

using platform::AdNotice;
using platform::AdUnit;
using enum AdNotice::Kind;

constexpr float kInterstitialAdCooldown = 60;

// Both tables are indexed by the enumerator's number, so a change to either enumeration must be
// made here too. The error text appears only for a nonzero code.
void LogNotice(const AdNotice& notice) {
    // In the order of the enumerations.
    constexpr const char* kUnits[] = {"rewarded video", "interstitial", "banner"};
    constexpr const char* kKinds[] = {"availability changed",
                                      "ready",
                                      "load failed",
                                      "opened",
                                      "started",
                                      "clicked",
                                      "ended",
                                      "rewarded",
                                      "closed",
                                      "show succeeded",
                                      "show failed",
                                      "screen presented",
                                      "screen dismissed",
                                      "left application"};
    const std::string error =
        notice.errorCode != 0 ? fmt::format(": {} {}", notice.errorCode, notice.errorDescription) : "";
    Log::Info("[AdService] {} {}{}", kUnits[static_cast<int>(notice.unit)],
              kKinds[static_cast<int>(notice.kind)], error);
}

}  // namespace

AdService::AdService() : _ads(platform::Get<platform::Ads>()) {
    for (const AdUnit unit : {AdUnit::RewardedVideo, AdUnit::Interstitial, AdUnit::Banner})
        _ads.Initialize(kBuildSettings.adsKey, unit);
    _ads.ValidateIntegration();
    _ads.notice.Subscribe(this, &AdService::OnNotice);
    _ads.TrackNetworkState(true);
    EventController::AddListener<EventMessage::OnApplicationPause>(this, &AdService::OnApplicationPause);
}

void AdService::OnApplicationPause(bool isPaused) {
    _ads.OnApplicationPause(isPaused);
}

// The check comes before the store, so a refused request leaves the earlier callback in place. An
// accepted one replaces it.
void AdService::ShowRewarded(std::function<void()> callback) {
    if (!_rewardedAvailability) return Log::Info("[AdService] The rewarded video is not ready");
    _rewardRewardCallback = std::move(callback);
    _ads.ShowRewardedVideo();
}

// The cooldown runs from the moment an ad opens, not from this request, so a show that never opens
// does not delay the next.
void AdService::ShowInterstitial() {
    if (!_interstitialAvailability) return Log::Info("[AdService] The interstitial is not ready");
    if (_interstitialAdCurrentCooldown > 0)
        return Log::Info("[AdService] Interstitial cooldown: {} s left", _interstitialAdCurrentCooldown);
    _ads.ShowInterstitial();
}

void AdService::OnNotice(const AdNotice& notice) {
    LogNotice(notice);
    if (notice.unit == AdUnit::RewardedVideo) OnRewardedNotice(notice);
    if (notice.unit == AdUnit::Interstitial) OnInterstitialNotice(notice);
}

void AdService::OnRewardedNotice(const AdNotice& notice) {
    if (notice.kind == AvailabilityChanged) {
        Log::Info("[AdService] Rewarded availability: {} => {}", _rewardedAvailability, notice.available);
        // Set before the event, so that a listener asking for the availability gets the new one.
        // The event follows every such notice, even when the value is unchanged.
        _rewardedAvailability = notice.available;
        EventController::Invoke<EventMessage::RewardAdAvailabilityChange>();
    } else if (notice.kind == Rewarded) {
        // A copy, since the callback may ask for the next video.
        const auto reward = _rewardRewardCallback;
        // An empty callback ends here, before the attribution event is sent.
        if (!reward) return Log::Warning("[AdService] Nobody is waiting for this reward");
        platform::Get<platform::AttributionEvents>().SendEvent("RV_finish",
                                                               {{"Placement", notice.placement}});
        reward();
    }
}

void AdService::OnInterstitialNotice(const AdNotice& notice) {
    if (notice.kind == Ready) _interstitialAvailability = true;
    // Requests the next interstitial as soon as this one closes, so it can load during the
    // cooldown.
    if (notice.kind == Closed) _ads.LoadInterstitial();
    if (notice.kind == Opened) {
        // Must precede the routine, whose loop would end at once on a zero.
        _interstitialAdCurrentCooldown = kInterstitialAdCooldown;
        RoutineController::StartRoutine(InterstitialCooldownRoutine(), "InterstitialCooldownRoutine");
    }
}

// Takes one second off per wait, so 60 reaches 0 after 60 rounds. In between, ShowInterstitial
// reports the value as the seconds left.
Routine AdService::InterstitialCooldownRoutine() {
    while (_interstitialAdCurrentCooldown > 0) {
        co_await WaitRealSeconds(1);
        _interstitialAdCurrentCooldown -= 1;
    }
    Log::Info("[AdService] The interstitial cooldown has ended");
}

}  // namespace pipfort
