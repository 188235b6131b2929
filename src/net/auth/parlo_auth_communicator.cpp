/*
 * Runs a login through a chain of providers. Authorize stores the callbacks and asks the current
 * provider; each failure moves on to the next registered one and finally to DefaultAuthProvider,
 * whose lack of a usable account leads to Register and a login with the issued credentials.
 * Success stores the id and token, starts the refresh timer, calls the caller back and then binds
 * the other identities. The account data lives at file scope, while the providers and callbacks
 * belong to the instance, which some static functions create and others merely look up.
 */
#include "net/auth/parlo_auth_communicator.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/runtime/preferences.h"
#include "net/analytics.h"
#include "net/auth/default_auth_provider.h"
#include "net/auth/internal_credentials.h"
#include "net/net_log.h"
#include "net/parlo_config.h"
#include "net/parlo_prefs.h"
#include "net/run_instance.h"
#include "net/session/single_request_client.h"
#include "platform/device_identity.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

using Instance = RunInstance<ParloAuthCommunicator>;

// Outside the component, so that the static getters work without an instance.
struct Account {
    int userId = 0;
    std::string loginToken;
    bool justRegistered = false;
} account;

void StoreIssuedCredentials(const Record& answer) {
    InternalCredentials{answer->SafeGetString("uid"), answer->SafeGetString("password")}.Store();
}

}  // namespace

ParloAuthCommunicator& ParloAuthCommunicator::InitInstance() {
    return Instance::Get("ParloAuthCommunicator");
}

// Resets the copy in memory; the stored user id stays, and UserID() reads it again on its next
// call.
void ParloAuthCommunicator::OnDestroy() {
    account = {};
}

Event<const std::string&, int>& ParloAuthCommunicator::AccountRegisterResponded() {
    static Event<const std::string&, int> event;
    return event;
}

Event<const std::shared_ptr<BindProvider>&, const std::string&>&
ParloAuthCommunicator::AccountBindingCollision() {
    static Event<const std::shared_ptr<BindProvider>&, const std::string&> event;
    return event;
}

void ParloAuthCommunicator::InvokeAccountBindingCollisionEvent(const std::shared_ptr<BindProvider>& provider,
                                                               const std::string& userName) {
    AccountBindingCollision().Raise(provider, userName);
}

int ParloAuthCommunicator::UserID() {
    // Zero or less means "not loaded". A stored "42" is read once and kept, while a missing or
    // unreadable value gives 0 and is looked up again on every call.
    if (account.userId <= 0) {
        account.userId = ParseInt(Preferences::GetString(ParloPrefs::LOGIN_USER_ID())).value_or(0);
        Analytics::SetUserId(std::to_string(account.userId));
    }
    return account.userId;
}

void ParloAuthCommunicator::SetUserID(int userId) {
    account.userId = userId;
    Preferences::SetString(ParloPrefs::LOGIN_USER_ID(), std::to_string(userId));
    Analytics::SetUserId(std::to_string(userId));
}

// The reference is to the live string, so a caller that needs the present token later must copy
// it.
const std::string& ParloAuthCommunicator::LoginToken() {
    return account.loginToken;
}

void ParloAuthCommunicator::SetLoginToken(std::string token) {
    account.loginToken = std::move(token);
}

bool ParloAuthCommunicator::JustRegistered() {
    return account.justRegistered;
}

void ParloAuthCommunicator::SetJustRegistered(bool justRegistered) {
    account.justRegistered = justRegistered;
}

ParloAuthCommunicator::ProviderList ParloAuthCommunicator::GetAuthProviders() {
    // A copy, so a loop over it stays valid if a callback adds a provider meanwhile.
    return Instance::Find() ? Instance::Find()->_providers : ProviderList();
}

std::shared_ptr<BindProvider> ParloAuthCommunicator::GetAuthProvider(const std::string& providerId) {
    for (const auto& provider : GetAuthProviders()) {
        if (provider->ProviderId() == providerId) return provider;
    }
    return nullptr;
}

bool ParloAuthCommunicator::SetCurrentProvider(const std::shared_ptr<AuthProvider>& provider) {
    NetLog::Info("[ParloAuthCommunicator] SetCurrentProvider - {}", provider ? provider->ProviderId() : "");
    ParloAuthCommunicator& self = InitInstance();
    if (!provider) {
        self.ReplaceCurrentProvider(nullptr);
        return false;
    }
    // Providers are compared by id, and the registered object is the one put in place, not the one
    // passed in. An id that is not registered leaves the current provider as it was.
    if (self._currentProvider && self._currentProvider->ProviderId() == provider->ProviderId()) return true;
    const auto registered = GetAuthProvider(provider->ProviderId());
    if (registered) self.ReplaceCurrentProvider(registered);
    return registered != nullptr;
}

void ParloAuthCommunicator::SwitchToDefaultProvider() {
    ParloAuthCommunicator* self = Instance::Find();
    if (self && !self->IsInternalProviderCurrent()) {
        self->ReplaceCurrentProvider(std::make_shared<DefaultAuthProvider>());
    }
}

void ParloAuthCommunicator::ReplaceCurrentProvider(std::shared_ptr<AuthProvider> provider) {
    // Putting the same provider back must not dispose it, as when a reset returns to a first
    // provider that is already current.
    if (_currentProvider && _currentProvider != provider) _currentProvider->Dispose();
    _currentProvider = std::move(provider);
}

void ParloAuthCommunicator::SwitchToNextAuthProvider() {
    // With providers A and B, no current provider leads to A, A to B, and B to the default one.
    // The default one is not in the list, so calling this while it is current would start over at
    // A.
    const auto current = std::find(_providers.begin(), _providers.end(), _currentProvider);
    const auto next = current == _providers.end() ? _providers.begin() : current + 1;
    if (next == _providers.end()) return SwitchToDefaultProvider();
    ReplaceCurrentProvider(*next);
}

bool ParloAuthCommunicator::IsInternalProviderCurrent() const {
    return dynamic_cast<const DefaultAuthProvider*>(_currentProvider.get()) != nullptr;
}

void ParloAuthCommunicator::Authorize(Callback success, Callback fail) {
    ParloAuthCommunicator& self = InitInstance();
    if (!self._currentProvider) self.SwitchToNextAuthProvider();
    self.AuthorizeWith(self._currentProvider, std::move(success), std::move(fail));
}

void ParloAuthCommunicator::Authorize(bool reset, Callback success, Callback fail) {
    if (ParloAuthCommunicator* self = Instance::Find(); self && reset) {
        ClearLoginToken();
        // With no providers this leaves none current, and Authorize below then falls through to
        // the default one.
        self->ReplaceCurrentProvider(self->_providers.empty() ? nullptr : self->_providers.front());
    }
    Authorize(std::move(success), std::move(fail));
}

void ParloAuthCommunicator::AuthorizeWith(std::shared_ptr<AuthProvider> provider, Callback success,
                                          Callback fail) {
    _currentProvider = std::move(provider);
    if (!_currentProvider) {
        NetLog::Info("[ParloAuthCommunicator] Authorize<ProviderType> - provider not found");
        if (fail) fail();
        return;
    }
    SetJustRegistered(false);
    _authSucceededCallback = std::move(success);
    _authFailedCallback = std::move(fail);
    RequestAuth(NeedsNewCredentials());
}

// Any other provider may find another account than the one whose credentials are stored.
bool ParloAuthCommunicator::NeedsNewCredentials() const {
    // The internal provider keeps using its stored password; a missing one is the sole reason for
    // it to ask for new credentials.
    return !IsInternalProviderCurrent() || InternalCredentials::Load().password.empty();
}

void ParloAuthCommunicator::RequestAuth(bool resetAuth) {
    _currentProvider->RequestAuth(
        WhileAlive(
            [this](int userId, const std::string& token) { OnCurrentProviderAuthSuccess(userId, token); }),
        WhileAlive([this](const std::string& errorCode) { OnCurrentProviderAuthFail(errorCode); }),
        resetAuth);
}

void ParloAuthCommunicator::OnCurrentProviderAuthSuccess(int userId, const std::string& loginToken) {
    // Stored before the success callback, which may read UserID() and LoginToken().
    SetUserID(userId);
    SetLoginToken(loginToken);
    // A login can succeed while an earlier timer still runs; stopping it keeps one refresh
    // pending.
    _checkLoginTokenExpiry.Stop();
    _checkLoginTokenExpiry = StartRoutine(CheckLoginTokenExpiry());

    // Tidied up before the callback, which may well start the next authorization.
    ReplaceCurrentProvider(nullptr);
    _authFailedCallback = nullptr;
    // Taken before the callback, so that a rebind requested inside it counts for the next
    // authorization, not this one.
    const bool rebindAll = std::exchange(_rebindAllProviders, false);
    if (const Callback success = std::exchange(_authSucceededCallback, nullptr)) success();
    BindAllProviders(rebindAll);
}

void ParloAuthCommunicator::OnCurrentProviderAuthFail(const std::string& errorCode) {
    NetLog::Info("[ParloAuthCommunicator] OnCurrentProviderAuthFail ({}) error_code: {}",
                 _currentProvider ? _currentProvider->ProviderId() : "null", errorCode);
    // Any failure along the chain drops the forced rebind, even if a later provider succeeds.
    _rebindAllProviders = false;
    if (!IsInternalProviderCurrent()) {
        SwitchToNextAuthProvider();
        // NeedsNewCredentials() is evaluated after the switch, so it judges the provider about to
        // be asked.
        RequestAuth(NeedsNewCredentials());
    } else if (errorCode == AuthProvider::ERROR_NOT_INITIALIZED ||
               errorCode == AuthProvider::ERROR_NO_SUCH_USER) {
        // There are no stored credentials, or the server does not know them, so a new account
        // loses nothing.
        Register();
    } else {
        // Other errors, such as a failed connection, do not show that the account is gone, so none
        // is registered in its place.
        FailAuthorization();
    }
}

void ParloAuthCommunicator::FailAuthorization() {
    // With no current provider, the next Authorize starts again from the first one.
    ReplaceCurrentProvider(nullptr);
    _authSucceededCallback = nullptr;
    if (const Callback fail = std::exchange(_authFailedCallback, nullptr)) fail();
}

void ParloAuthCommunicator::Register() {
    const Record request = MakeRecord({{"messageType", REQUEST_USER_REGISTER}});
    const std::string deviceId = platform::Get<platform::DeviceIdentity>().DeviceId();
    if (deviceId != platform::DeviceIdentity::kNoDeviceId) request->Set("name", deviceId);
    SingleRequestClient::Request(ParloConfig::Instance().AuthWebsocketURL(), request,
                                 WhileAlive([this](const Record& answer) { OnRegisterResponse(answer); }));
}

void ParloAuthCommunicator::OnRegisterResponse(const Record& answer) {
    const std::string errorCode = ErrorCodeOf(answer);
    if (errorCode != kErrorCodeOk) {
        Analytics::TrackEvent(Analytics::EVENT_ACCOUNT_REGISTERATION_FAILED,
                              MakeRecord({{"error_code", errorCode}}));
        FailAuthorization();
        return AccountRegisterResponded().Raise(errorCode, 0);
    }

    const int userId = answer->SafeGetValue<int>("id");
    // Stays set through the login below, because RequestAuth does not pass through AuthorizeWith,
    // which clears it.
    SetJustRegistered(true);
    // Whatever was bound before was bound to another account.
    ClearAllBindings();
    // Must precede RequestAuth and BindAllProviders, which both load these credentials.
    StoreIssuedCredentials(answer);
    Analytics::TrackEvent(Analytics::EVENT_ACCOUNT_REGISTERED, MakeRecord({{"user_id", userId}}));
    SwitchToDefaultProvider();
    RequestAuth(false);
    BindAllProviders(false);
    // The login may still be unanswered here, so listeners should use the id they are given rather
    // than UserID().
    AccountRegisterResponded().Raise(errorCode, userId);
}

Routine ParloAuthCommunicator::CheckLoginTokenExpiry() {
    // 1800 seconds, or 30 minutes of real time. A refresh that succeeds starts this routine anew
    // through OnCurrentProviderAuthSuccess.
    co_await WaitRealSeconds(LOGING_TOKEN_REFRESH_TIMEOUT);
    // A waiting callback means an authorization is under way, and its success starts a timer of
    // its own.
    if (_authSucceededCallback) co_return;
    SwitchToDefaultProvider();
    RequestAuth(false);
}

void ParloAuthCommunicator::BindAllProviders(bool forceAll,
                                             const BindProvider::BindResultCallback& singleBindCallback) {
    for (const auto& provider : GetAuthProviders()) {
        // An optional without a value does not equal false, so identities the server has not
        // judged are skipped: none and true are left out, false is bound. With forceAll, those
        // already bound just report ok.
        if (forceAll || provider->AccountExists() == false) provider->RequestBind(singleBindCallback);
    }
}

void ParloAuthCommunicator::ClearAllBindings() {
    // Only the stored flags go; what each provider holds in _accountExists stays.
    for (const auto& provider : GetAuthProviders()) Preferences::DeleteKey(provider->BindDonePrefsKey());
}

void ParloAuthCommunicator::ClearAuthDataAndSetCurrentProvider(
    const std::shared_ptr<AuthProvider>& provider) {
    Preferences::DeleteKey(ParloPrefs::LOGIN_USER_ID());
    for (const auto& registered : GetAuthProviders()) registered->SetBindDoneFlag(false);
    ClearLoginToken();
    // The internal credentials remain stored. A null provider makes the next Authorize start from
    // the first one.
    SetCurrentProvider(provider);
}

void ParloAuthCommunicator::RebindAllProvidersAfterAuthorization() {
    if (ParloAuthCommunicator* self = Instance::Find()) self->_rebindAllProviders = true;
}

void ParloAuthCommunicator::ClaimRestoreToken(const std::string& token,
                                              std::function<void(bool claimed)> callback) {
    // Without an instance nothing is sent and the callback is not called.
    if (!Instance::Find()) return;
    // Captures no instance, since it works through static functions. On a refusal the current
    // account stays untouched.
    const auto onAnswer = [callback = std::move(callback)](const Record& answer) {
        const bool claimed = ErrorCodeOf(answer) == kErrorCodeOk;
        if (claimed) {
            ClearAllBindings();
            // Writes "0" to the preferences too, which UserID() treats as no account, so the old
            // id cannot come back from there.
            SetUserID(0);
            ClearLoginToken();
            StoreIssuedCredentials(answer);
            // The device's identifier would log in to the old account and overwrite these credentials.
            SwitchToDefaultProvider();
        }
        if (callback) callback(claimed);
    };
    SingleRequestClient::Request(ParloConfig::Instance().AuthWebsocketURL(),
                                 MakeRecord({{"messageType", REQUEST_CLAIM_RESTORE_TOKEN}, {"token", token}}),
                                 onAnswer);
}

}  // namespace pipfort
