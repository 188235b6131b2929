// A social network that exists only on this machine: logging in always succeeds, as a made-up user. Profiles
// that name the same identity are the same user.
#pragma once

#include <string>

#include "platform/social_login.h"

namespace pipfort::platform {

class ProtectedStorage;

class SandboxSocialLogin : public SocialLogin {
public:
    // An empty `identity` gives the profile a user of its own. The login is remembered in `storage`.
    SandboxSocialLogin(ProtectedStorage& storage, const std::string& identity, std::string graphBaseUrl);

    bool IsInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> done) override;

    bool IsLoggedIn() const override;
    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const std::string& error)> done) override;
    std::optional<SocialAccessToken> AccessToken() const override;

    std::string GraphBaseUrl() const override { return _graphBaseUrl; }
    void GraphGet(const std::string& path, const std::map<std::string, std::string>& fields,
                  std::function<void(const GraphResult&)> done) override;

private:
    GraphResult Answer(const std::string& path) const;

    ProtectedStorage& _storage;
    std::string _firstName;
    SocialAccessToken _user;
    std::string _graphBaseUrl;
    bool _initialized = false;
};

}  // namespace pipfort::platform
