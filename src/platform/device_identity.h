// What identifies this device and this application to a server.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pipfort::platform {

struct AppIdentity {
    std::string identifier;
    std::string version;
    std::string platform;
};

struct AdvertisingIdResult {
    std::string id;
    bool trackingEnabled = false;
    std::string error;
};

// Either identifier logs in to the player's account by itself: treat both as secrets.
class DeviceIdentity {
public:
    static constexpr std::string_view kNoDeviceId = "n/a";

    virtual ~DeviceIdentity() = default;

    virtual AppIdentity App() const = 0;
    // `kNoDeviceId` on a device that has none.
    virtual std::string DeviceId() const = 0;
    // False when the platform has no advertising identifier; otherwise `done` runs in a later frame.
    virtual bool RequestAdvertisingId(std::function<void(const AdvertisingIdResult&)> done) = 0;
};

}  // namespace pipfort::platform
