/*
 * Brings the player from kit start-up to a stored profile. Init starts the kit if needed; a player
 * who is already logged in goes straight to FetchProfile, and others pass through the login first.
 * A fetched profile is stored, and ReportCompletion then runs the callback and raises the events.
 * A failed login takes the other way out, through the fail callback and InitializationFailed.
 */
#include "net/social/facebook_provider.h"

#include <fmt/format.h>

#include "data/expando_object.h"
#include "net/net_log.h"
#include "net/run_instance.h"
#include "net/social/social_network_type.h"
#include "net/social/social_user_profile.h"
#include "platform/facility.h"
#include "platform/social_login.h"

namespace pipfort {
namespace {

const std::vector<std::string> SUPPORTED_READ_PERMISSIONS = {"public_profile"};
constexpr int kSmallPhotoSize = 50;
constexpr int kMediumPhotoSize = 100;

platform::SocialLogin& Kit() {
    return platform::Get<platform::SocialLogin>();
}

std::string PhotoUrl(const std::string& id, int size) {
    // No slash is put between base address and id. The size is used twice, as the picture is
    // square: id 42 with size 50 gives the base followed by 42/picture/?width=50&height=50.
    return fmt::format("{0}{1}/picture/?width={2}&height={2}", Kit().GraphBaseUrl(), id, size);
}

}  // namespace

FacebookProvider::FacebookProvider(Object& owner)
    : Component(owner), SocialProvider(SocialNetworkType::kFacebook) {}

FacebookProvider& FacebookProvider::Instance() {
    return RunInstance<FacebookProvider>::Get("FacebookProvider");
}

bool FacebookProvider::InstanceInitialized() {
    const FacebookProvider* instance = RunInstance<FacebookProvider>::Find();
    return instance && instance->Initialized();
}

Event<>& FacebookProvider::InstanceInitializationComplete() {
    static Event<> event;
    return event;
}

void FacebookProvider::Init(Callback callback, Callback failCallback) {
    // Callbacks of an earlier Init that are still waiting are replaced and will not run.
    _completeCallback = std::move(callback);
    _failCallback = std::move(failCallback);
    if (Kit().IsInitialized()) return OnKitInitialized();
    Kit().Initialize(WhileAlive([this] { OnKitInitialized(); }));
}

void FacebookProvider::OnKitInitialized() {
    NetLog::Info("[FacebookProvider] Initialization complete. IsLoggedIn = {}",
                 TrueOrFalse(Kit().IsLoggedIn()));
    if (Kit().IsLoggedIn()) return FetchProfile(false);
    Kit().LogIn(SUPPORTED_READ_PERMISSIONS,
                WhileAlive([this](const std::string& error) { OnLoginResult(error); }));
}

void FacebookProvider::OnLoginResult(const std::string& error) {
    if (Kit().IsLoggedIn() && error.empty()) {
        if (Kit().AccessToken()) FetchProfile(true);
        return;
    }
    NetLog::Info("[FacebookProvider] Login failed. Error: {}", error);
    // A failed login must not complete later through a stale callback. The fail callback is taken
    // out before it runs, so it may call Init again without its new callbacks being wiped.
    _completeCallback = nullptr;
    if (const Callback fail = std::exchange(_failCallback, nullptr)) fail();
    InitializationFailed.Raise();
}

void FacebookProvider::FetchProfile(bool reportAgain) {
    const auto onResult = [this, reportAgain](const platform::GraphResult& result) {
        if (!result.error.empty()) return NetLog::Info("[FacebookProvider] response error: {}", result.error);
        // Has to be read before the profile is set below, while it still tells whether this is the
        // first one.
        const bool isFirst = !Initialized();
        SetPlayerProfile(PrepareProfile(result.json));
        // A first profile is reported whichever way it came. Later ones are reported only after a
        // fresh login: a second Init with the player still logged in has isFirst and reportAgain
        // both false, so it updates the profile quietly.
        if (isFirst || reportAgain) ReportCompletion();
    };
    Kit().GraphGet("me", {{"fields", "id,first_name,last_name,picture"}}, WhileAlive(onResult));
}

std::shared_ptr<SocialUserProfile> FacebookProvider::PrepareProfile(const std::string& json) const {
    Record data = ExpandoObject::FromJSONString(json);
    // Stands in for a null result, so the reads below have a record to work on.
    if (!data) data = MakeRecord();
    // The "uid" field wins and "id" is the fallback: uid 7 with id 9 gives 7.
    const std::string id = data->SafeGetString("uid", data->SafeGetString("id"));
    auto profile = std::make_shared<FacebookUserProfile>(id, NetworkType());
    profile->FirstName = data->SafeGetString("first_name");
    profile->LastName = data->SafeGetString("last_name");
    profile->PhotoSmallURL = PhotoUrl(id, kSmallPhotoSize);
    profile->PhotoMediumURL = PhotoUrl(id, kMediumPhotoSize);
    NetLog::Info("[FacebookProvider] PrepareProfile {}", profile->ToJSONString(true));
    return profile;
}

void FacebookProvider::ReportCompletion() {
    // Once completed, this Init can no longer report failure.
    _failCallback = nullptr;
    if (const Callback complete = std::exchange(_completeCallback, nullptr)) complete();
    InitializationComplete.Raise();
    InstanceInitializationComplete().Raise();
}

}  // namespace pipfort
