// The social network's login kit. Its callbacks run on the main thread, in a later frame than the call.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pipfort::platform {

struct SocialAccessToken {
    std::string userId;
    std::string token;
};

struct GraphResult {
    // Empty on success.
    std::string error;
    std::string json;
};

class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;

    virtual bool IsLoggedIn() const = 0;
    // The error is empty on success.
    virtual void LogIn(const std::vector<std::string>& readPermissions,
                       std::function<void(const std::string& error)> done) = 0;
    // None while nobody is logged in.
    virtual std::optional<SocialAccessToken> AccessToken() const = 0;

    // The address, ending in a slash, under which the network serves its users' pictures.
    virtual std::string GraphBaseUrl() const = 0;
    virtual void GraphGet(const std::string& path, const std::map<std::string, std::string>& fields,
                          std::function<void(const GraphResult&)> done) = 0;
};

}  // namespace pipfort::platform
