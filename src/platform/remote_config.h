// Values that the game's makers can change without a new version. Callbacks run on the main thread.
#pragma once

#include <functional>
#include <string>

namespace pipfort::platform {

class RemoteConfig {
public:
    static constexpr const char* kAvailable = "available";

    virtual ~RemoteConfig() = default;

    virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
    virtual void SetDefault(const std::string& key, const std::string& value) = 0;
    // Always from the service. What it brings is read only after Activate.
    virtual void Fetch(std::function<void(bool succeeded)> done) = 0;
    virtual void Activate() = 0;

    // The activated value, else the default, else empty or false.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace pipfort::platform
