// Logs in, and binds, by the platform's advertising identifier, which has to be asked for and may be blank.
#pragma once

#include "net/auth/bind_provider.h"

namespace pipfort {

namespace platform {
struct AdvertisingIdResult;
}

class AdvertisingIdAuthProvider : public BindProvider {
public:
    std::string ProviderId() const override { return "adid"; }
    // The identifier last received from the platform.
    std::string GetUserId() const override { return _advertisingId; }
    void RequestBind(BindResultCallback callback) override;
    using BindProvider::CheckAuthExists;
    bool CheckAuthExists(CheckAuthExistsCallback callback) override;

protected:
    void StartAuth(bool resetAuth) override;
    void OnAuthLoginResponse(const Record& answer) override;
    void OnBindResponse(const Record& answer) override;

private:
    using IdResult = platform::AdvertisingIdResult;

    bool RequestId(std::function<void(const IdResult&)> done) const;
    void LogInWith(const IdResult& result, bool resetAuth);
    void BindWith(const IdResult& result);
    void CheckExistsWith(const IdResult& result, const CheckAuthExistsCallback& callback);

    std::string _advertisingId;
    Record _bindRequestData;
};

}  // namespace pipfort
