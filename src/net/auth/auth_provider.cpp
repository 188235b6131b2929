/*
 * Carries a login from request to result. RequestAuth stores the two callbacks and StartAuth finds
 * the identity; RequestLogin sends it, and OnAuthLoginResponse receives the answer. The outcome
 * leaves through one of the Invoke methods, which use up both callbacks, so a later report does
 * nothing.
 */
#include "net/auth/auth_provider.h"

#include "net/auth/internal_credentials.h"
#include "net/parlo_config.h"
#include "net/session/single_request_client.h"

namespace pipfort {

void AuthProvider::RequestAuth(AuthSuccessCallback success, AuthFailCallback fail, bool resetAuth) {
    // StartAuth may fail at once, and the callback may then release the last outside pointer; this
    // copy keeps the provider alive until the call returns. It requires that a shared_ptr already
    // owns the provider.
    const auto self = shared_from_this();
    _authSuccessCallback = std::move(success);
    _authFailCallback = std::move(fail);
    StartAuth(resetAuth);
}

void AuthProvider::Dispose() {
    // A request already sent is not cancelled. Its answer still arrives, but finds no callback to
    // run.
    _authSuccessCallback = nullptr;
    _authFailCallback = nullptr;
}

void AuthProvider::StartAuth(bool /*resetAuth*/) {
    InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
}

void AuthProvider::RequestLogin(const std::string& login, const std::string& token, bool resetAuth) {
    const Record request = MakeRecord(
        {{"messageType", REQUEST_USER_LOGIN}, {"provider", ProviderId()}, {"login", login}, {"auth", token}});
    if (resetAuth) request->Set("resetInternalAuth", true);
    SendToAuthServer(request, [this](const Record& answer) { OnAuthLoginResponse(answer); });
}

void AuthProvider::OnAuthLoginResponse(const Record& answer) {
    const InternalCredentials issued{answer->SafeGetString("internalUID"),
                                     answer->SafeGetString("internalPassword")};
    // A failed or incomplete answer leaves the stored credentials as they were. The callbacks are
    // not touched here; ReportLoginAnswer settles them.
    if (ErrorCodeOf(answer) == ERROR_OK && issued.IsComplete()) issued.Store();
}

void AuthProvider::ReportLoginAnswer(const Record& answer) {
    const std::string errorCode = ErrorCodeOf(answer);
    if (errorCode != ERROR_OK) return InvokeAuthFailCallback(errorCode);
    InvokeAuthSuccessCallback(answer->SafeGetValue<int>("id"), answer->SafeGetString("token"));
}

void AuthProvider::InvokeAuthSuccessCallback(int userId, const std::string& loginToken) {
    _authFailCallback = nullptr;
    // The callback is moved out before it runs, so it may call RequestAuth again. Clearing the
    // member afterwards would wipe the callbacks of that new request.
    if (const auto callback = std::exchange(_authSuccessCallback, nullptr)) callback(userId, loginToken);
}

void AuthProvider::InvokeAuthFailCallback(const std::string& errorCode) {
    _authSuccessCallback = nullptr;
    if (const auto callback = std::exchange(_authFailCallback, nullptr)) callback(errorCode);
}

void AuthProvider::SendToAuthServer(Record request, AnswerCallback callback) {
    SingleRequestClient::Request(ParloConfig::Instance().AuthWebsocketURL(), std::move(request),
                                 [self = shared_from_this(), callback = std::move(callback)](
                                     const Record& answer) { callback(answer); });
}

}  // namespace pipfort
