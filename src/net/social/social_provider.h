// A social network that the player can log in to.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/event.h"

namespace pipfort {

class SocialUserProfile;

class SocialProvider {
public:
    using Callback = std::function<void()>;

    explicit SocialProvider(std::string networkType) : _networkType(std::move(networkType)) {}
    virtual ~SocialProvider() = default;

    Event<> InitializationComplete;
    Event<> InitializationFailed;
    Event<> LoggedOut;

    // Logs in and fetches the player's profile. A later call replaces the callbacks.
    virtual void Init(Callback callback, Callback failCallback) = 0;

    const std::string& NetworkType() const { return _networkType; }
    bool Initialized() const { return _playerProfile != nullptr; }
    // Null until it has been fetched.
    std::shared_ptr<SocialUserProfile> PlayerProfile() const { return _playerProfile; }

protected:
    void SetPlayerProfile(std::shared_ptr<SocialUserProfile> profile) { _playerProfile = std::move(profile); }

private:
    std::string _networkType;
    std::shared_ptr<SocialUserProfile> _playerProfile;
};

}  // namespace pipfort
