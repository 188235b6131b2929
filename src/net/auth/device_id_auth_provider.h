// Logs in, and binds, by the device's unique identifier.
#pragma once

#include "net/auth/bind_provider.h"

namespace pipfort {

class DeviceIdAuthProvider : public BindProvider {
public:
    // Also ends the preferences key of the bind flag, so changing it would make devices that are
    // already bound look unbound.
    std::string ProviderId() const override { return "dvid"; }
    std::string GetUserId() const override;
    void RequestBind(BindResultCallback callback) override;
    using BindProvider::CheckAuthExists;
    bool CheckAuthExists(CheckAuthExistsCallback callback) override;

protected:
    void StartAuth(bool resetAuth) override;
    void OnAuthLoginResponse(const Record& answer) override;

private:
    // Compares with kNoDeviceId, not with an empty string.
    bool HasDeviceId() const;
};

}  // namespace pipfort
