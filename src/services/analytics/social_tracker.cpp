/*
 * Passes app events on to the social kit, which must be initialised before it can take them. An
 * activation starts the initialisation itself and is sent from its callback, while a registration
 * or a purchase that comes too early is dropped. The single tracker is kept in liveTracker, which
 * OnCreate fills and Instance returns.
 */
#include "services/analytics/social_tracker.h"

#include "engine/base/log.h"
#include "platform/facility.h"
#include "platform/social_app_events.h"
#include "platform/social_login.h"
#include "platform/store.h"

namespace pipfort {
namespace {

Ref<SocialTracker> liveTracker;

platform::SocialLogin& Kit() {
    return platform::Get<platform::SocialLogin>();
}

platform::SocialAppEvents& Events() {
    return platform::Get<platform::SocialAppEvents>();
}

}  // namespace

SocialTracker& SocialTracker::Instance() {
    // OnCreate has to run within Add, since it sets the liveTracker that the next line
    // dereferences.
    if (!liveTracker) Object::Create("SocialTracker").Add<SocialTracker>();
    return *liveTracker;
}

bool SocialTracker::InstanceInitialized() {
    return static_cast<bool>(liveTracker);
}

void SocialTracker::DestroyInstance() {
    Destroy(liveTracker);
}

void SocialTracker::OnCreate() {
    if (liveTracker) return Owner().Destroy();
    liveTracker = this;
    Owner().MakePersistent();
}

void SocialTracker::OnApplicationPause(bool paused) {
    if (!paused) TrackActivateApp();
}

void SocialTracker::TrackActivateApp() const {
    if (Kit().IsInitialized()) return Events().ActivateApp();
    Kit().Initialize([] { Events().ActivateApp(); });
}

void SocialTracker::TrackRegistrationComplete() const {
    if (Kit().IsInitialized()) Events().CompleteRegistration();
}

void SocialTracker::TrackPurchase(const platform::Product& product) const {
    if (!Kit().IsInitialized())
        return Log::Error("[SocialTracker] The purchase is not tracked: the kit is not initialised");
    // A float keeps about seven significant digits, so a very large price is rounded.
    Events().LogPurchase(static_cast<float>(product.metadata.localizedPrice),
                         product.metadata.isoCurrencyCode, product.id);
}

}  // namespace pipfort
