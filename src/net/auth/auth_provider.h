// A login provider: it turns one identity of the player into a user id and a login token. Providers are held
// by shared pointer, because an answer of the auth server may outlast the coordinator's interest in one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "net/answer.h"

namespace pipfort {

class AuthProvider : public Tracked, public std::enable_shared_from_this<AuthProvider> {
public:
    using AuthSuccessCallback = std::function<void(int userId, const std::string& loginToken)>;
    using AuthFailCallback = std::function<void(const std::string& errorCode)>;

    static constexpr auto ERROR_OK = "ok";
    static constexpr auto ERROR_NOT_INITIALIZED = "notInitialized";
    static constexpr auto ERROR_NO_SUCH_USER = "noSuchUser";
    static constexpr auto ERROR_NO_SUCH_AUTH = "noSuchAuth";
    static constexpr auto ERROR_PARAMS_WRONG = "paramsWrong";
    static constexpr auto REQUEST_USER_LOGIN = "auth/user.login";
    static constexpr auto REQUEST_USER_BIND = "auth/user.bind";
    static constexpr auto REQUEST_USER_EXISTS = "auth/user.exists";

    virtual std::string ProviderId() const { return "__"; }

    // Exactly one of the callbacks runs, unless the provider is disposed first. `resetAuth` asks the server
    // for new internal credentials.
    void RequestAuth(AuthSuccessCallback success, AuthFailCallback fail, bool resetAuth);
    // Drops the pending callbacks; the provider can be asked again afterwards.
    virtual void Dispose();

protected:
    // Finds the identity and calls RequestLogin, or fails.
    virtual void StartAuth(bool resetAuth);
    void RequestLogin(const std::string& login, const std::string& token, bool resetAuth);
    // Stores the internal credentials that came with the answer. Overrides call this first.
    virtual void OnAuthLoginResponse(const Record& answer);

    bool IsAuthPending() const { return static_cast<bool>(_authSuccessCallback); }
    // Succeeds with the answer's user id and token, or fails with its code.
    void ReportLoginAnswer(const Record& answer);
    void InvokeAuthSuccessCallback(int userId, const std::string& loginToken);
    void InvokeAuthFailCallback(const std::string& errorCode);

    // The provider lives until the answer has been handled.
    void SendToAuthServer(Record request, AnswerCallback callback);

private:
    AuthSuccessCallback _authSuccessCallback;
    AuthFailCallback _authFailCallback;
};

}  // namespace pipfort
