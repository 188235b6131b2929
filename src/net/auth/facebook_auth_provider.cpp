/*
 * Takes the user id and token afresh from the platform's social login for each operation, so
 * nothing here caches them. When they are missing, the operation fails at once but leaves a
 * subscription behind; once FacebookProvider is initialized, that handler asks the auth server
 * about the identity, which may end in a bind or a collision event. A finished bind in turn
 * subscribes to the logout, which clears the flag again.
 */
#include "net/auth/facebook_auth_provider.h"

#include "net/auth/internal_credentials.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/net_log.h"
#include "net/social/facebook_provider.h"
#include "platform/facility.h"
#include "platform/social_login.h"

namespace pipfort {
namespace {

std::optional<platform::SocialAccessToken> CurrentAccess() {
    const auto& kit = platform::Get<platform::SocialLogin>();
    return kit.IsLoggedIn() ? kit.AccessToken() : std::nullopt;
}

}  // namespace

void FacebookAuthProvider::OnRegistered() {
    BindProvider::OnRegistered();
    if (!IsBindDone()) AwaitSocialLogin();
}

std::string FacebookAuthProvider::GetUserId() const {
    const auto access = CurrentAccess();
    return access ? access->userId : "";
}

void FacebookAuthProvider::StartAuth(bool resetAuth) {
    if (const auto access = CurrentAccess()) return RequestLogin(access->userId, access->token, resetAuth);
    // Subscribed before the failure is reported, because the report moves the communicator on to
    // another provider.
    AwaitSocialLogin();
    InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
}

void FacebookAuthProvider::RequestBind(BindResultCallback callback) {
    NetLog::Info("[FacebookAuthProvider] RequestBind");
    if (!BeginBind(std::move(callback))) return;

    const auto credentials = InternalCredentials::Load();
    const auto access = CurrentAccess();
    if (!credentials.IsComplete() || !access) {
        AwaitSocialLogin();
        return InvokeBindResultCallback(ERROR_NOT_INITIALIZED);
    }
    SendBindRequest("[FacebookAuthProvider]", MakeBindRequest(access->userId, access->token, credentials));
}

bool FacebookAuthProvider::CheckAuthExists(CheckAuthExistsCallback callback) {
    const auto access = CurrentAccess();
    if (access) CheckAuthExists(access->userId, std::move(callback));
    return access.has_value();
}

void FacebookAuthProvider::OnBindDone() {
    Event<>& loggedOut = FacebookProvider::Instance().LoggedOut;
    // This can run again after a logout and a new bind; removing the old handler first keeps a
    // single one.
    loggedOut.Unsubscribe(this);
    loggedOut.Subscribe(this, [this] { SetBindDoneFlag(false); });
}

void FacebookAuthProvider::AwaitSocialLogin() {
    // Once the provider is initialized there is no later completion to wait for.
    if (FacebookProvider::InstanceInitialized()) return;
    Event<>& loggedIn = FacebookProvider::InstanceInitializationComplete();
    loggedIn.Unsubscribe(this);
    loggedIn.Subscribe(this, &FacebookAuthProvider::OnFacebookProviderInitializationComplete);
}

void FacebookAuthProvider::OnFacebookProviderInitializationComplete() {
    NetLog::Info("[FacebookAuthProvider] OnFacebookProviderInitializationComplete");
    FacebookProvider::InstanceInitializationComplete().Unsubscribe(this);
    // Without a login token there is no account to bind to yet, and a known answer needs no second
    // query.
    if (!ParloAuthCommunicator::LoginToken().empty() && !AccountExists().has_value())
        CheckAuthExists(nullptr);
}

}  // namespace pipfort
