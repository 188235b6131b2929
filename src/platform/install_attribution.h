// The service that tells which campaign brought this install.
#pragma once

#include <functional>
#include <string>

namespace pipfort::platform {

class InstallAttribution {
public:
    virtual ~InstallAttribution() = default;

    // `onAttribution` gets JSON text, on the main thread, whenever the service has some.
    virtual void Start(std::function<void(const std::string& data)> onAttribution) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void GrantDataConsent(bool granted) = 0;
    // The service's own name for this install; it opens no account.
    virtual std::string DeviceId() const = 0;
};

}  // namespace pipfort::platform
