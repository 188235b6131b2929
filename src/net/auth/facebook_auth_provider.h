// Logs in, and binds, by the social network's access token. When the player logs in to the network later in
// the run, it checks whose that identity is.
#pragma once

#include "net/auth/bind_provider.h"

namespace pipfort {

class FacebookAuthProvider : public BindProvider {
public:
    std::string ProviderId() const override { return "fb"; }
    std::string GetUserId() const override;
    void RequestBind(BindResultCallback callback) override;
    using BindProvider::CheckAuthExists;
    bool CheckAuthExists(CheckAuthExistsCallback callback) override;
    void OnRegistered() override;

protected:
    void StartAuth(bool resetAuth) override;
    void OnBindDone() override;

private:
    void AwaitSocialLogin();
    void OnFacebookProviderInitializationComplete();
};

}  // namespace pipfort
