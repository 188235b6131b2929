// Obtains and keeps the player's user id and login token. It tries the login providers in turn, registers an
// account when none has one, binds the player's identities to it and refreshes the token.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "net/auth/bind_provider.h"

namespace pipfort {

class ParloAuthCommunicator : public Component {
public:
    using Callback = std::function<void()>;
    using ProviderList = std::vector<std::shared_ptr<BindProvider>>;

    static constexpr auto REQUEST_USER_REGISTER = "auth/user.register";
    static constexpr auto REQUEST_CLAIM_RESTORE_TOKEN = "auth/user.claimRestoreToken";
    static constexpr double LOGING_TOKEN_REFRESH_TIMEOUT = 1800;

    using Component::Component;

    static ParloAuthCommunicator& InitInstance();

    // After every registration answer; the id is 0 when it failed.
    static Event<const std::string& /*errorCode*/, int /*userId*/>& AccountRegisterResponded();
    // One of the player's identities belongs to another account.
    static Event<const std::shared_ptr<BindProvider>&, const std::string& /*userName*/>&
    AccountBindingCollision();
    static void InvokeAccountBindingCollisionEvent(const std::shared_ptr<BindProvider>& provider,
                                                   const std::string& userName);

    // --- The account

    // Remembered between runs; 0 while there is none.
    static int UserID();
    static void SetUserID(int userId);
    // Kept in memory only.
    static const std::string& LoginToken();
    static void SetLoginToken(std::string token);
    static void ClearLoginToken() { SetLoginToken(""); }
    // From a registration until the next authorization starts.
    static bool JustRegistered();
    static void SetJustRegistered(bool justRegistered);

    // --- Providers. They are tried in the order in which they were added.

    template <std::derived_from<BindProvider> T>
    static std::shared_ptr<T> AddAuthProvider() {
        if (auto registered = GetAuthProvider<T>()) return registered;
        auto provider = std::make_shared<T>();
        InitInstance()._providers.push_back(provider);
        provider->OnRegistered();
        return provider;
    }
    template <std::derived_from<BindProvider> T>
    static std::shared_ptr<T> GetAuthProvider() {
        for (const auto& provider : GetAuthProviders()) {
            if (auto found = std::dynamic_pointer_cast<T>(provider)) return found;
        }
        return nullptr;
    }
    static std::shared_ptr<BindProvider> GetAuthProvider(const std::string& providerId);
    static ProviderList GetAuthProviders();
    // The next authorization starts with the registered provider of this one's id. False when there is none.
    static bool SetCurrentProvider(const std::shared_ptr<AuthProvider>& provider);
    static void SwitchToDefaultProvider();

    // --- Authorization. Exactly one of the callbacks runs, unless a later call replaces them.

    static void Authorize(Callback success, Callback fail);
    // `reset` forgets the token and starts again from the first provider.
    static void Authorize(bool reset, Callback success, Callback fail);
    template <std::derived_from<BindProvider> T>
    static void Authorize(Callback success, Callback fail) {
        InitInstance().AuthorizeWith(GetAuthProvider<T>(), std::move(success), std::move(fail));
    }

    // --- Binding and switching accounts

    // Without `forceAll`, only the identities that are known to have no account.
    static void BindAllProviders(bool forceAll,
                                 const BindProvider::BindResultCallback& singleBindCallback = nullptr);
    static void ClearAllBindings();
    static void ClearAuthDataAndSetCurrentProvider(const std::shared_ptr<AuthProvider>& provider);
    static void RebindAllProvidersAfterAuthorization();
    // On success the next authorization logs in to the restored account.
    static void ClaimRestoreToken(const std::string& token, std::function<void(bool claimed)> callback);

private:
    void OnDestroy() override;

    void ReplaceCurrentProvider(std::shared_ptr<AuthProvider> provider);
    void SwitchToNextAuthProvider();
    bool IsInternalProviderCurrent() const;

    void AuthorizeWith(std::shared_ptr<AuthProvider> provider, Callback success, Callback fail);
    void RequestAuth(bool resetAuth);
    bool NeedsNewCredentials() const;
    void OnCurrentProviderAuthSuccess(int userId, const std::string& loginToken);
    void OnCurrentProviderAuthFail(const std::string& errorCode);
    void FailAuthorization();

    void Register();
    void OnRegisterResponse(const Record& answer);
    Routine CheckLoginTokenExpiry();

    ProviderList _providers;
    std::shared_ptr<AuthProvider> _currentProvider;
    Callback _authSucceededCallback;
    Callback _authFailedCallback;
    bool _rebindAllProviders = false;
    RoutineHandle _checkLoginTokenExpiry;
};

}  // namespace pipfort
