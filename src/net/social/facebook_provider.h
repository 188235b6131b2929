// Logs the player in through the social network's kit and fetches the player's own profile.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "net/social/social_provider.h"

namespace pipfort {

class FacebookProvider : public Component, public SocialProvider {
public:
    explicit FacebookProvider(Object& owner);

    static FacebookProvider& Instance();
    static bool InstanceInitialized();
    // Raised after InitializationComplete; it can be subscribed to before the provider exists.
    static Event<>& InstanceInitializationComplete();

    // Neither callback runs when the profile cannot be fetched, nor when an initialised provider merely
    // fetches it again.
    void Init(Callback callback, Callback failCallback) override;

private:
    void OnKitInitialized();
    void OnLoginResult(const std::string& error);
    void FetchProfile(bool reportAgain);
    std::shared_ptr<SocialUserProfile> PrepareProfile(const std::string& json) const;
    void ReportCompletion();

    Callback _completeCallback;
    Callback _failCallback;
};

}  // namespace pipfort
