// On the desktop every profile is a device of its own, with random identifiers drawn on first use.
#pragma once

#include <string>

#include "platform/device_identity.h"

namespace pipfort::platform {

class ProtectedStorage;

class ProfileIdentity : public DeviceIdentity {
public:
    explicit ProfileIdentity(ProtectedStorage& storage);

    AppIdentity App() const override;
    std::string DeviceId() const override { return _deviceId; }
    bool RequestAdvertisingId(std::function<void(const AdvertisingIdResult&)> done) override;

private:
    std::string _deviceId;
    std::string _advertisingId;
};

// The random identifier stored under `key`, drawn and stored now if there is none.
std::string StoredRandomId(ProtectedStorage& storage, const std::string& key);

}  // namespace pipfort::platform
