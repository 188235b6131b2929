/*
 * Keeps a stored flag for each provider id that tells whether the identity is bound, and asks the
 * auth server to bind it or to say whose it is. Answers to logins, binds and queries feed the same
 * two facts: _accountExists in memory and the flag in the preferences. BindAllProviders reads the
 * first to pick its targets, and BeginBind reads the second to avoid a needless request. A query
 * that finds no account runs on into RequestBind, which derived classes override to send the
 * request.
 */
#include "net/auth/bind_provider.h"

#include "engine/base/numbers.h"
#include "engine/runtime/preferences.h"
#include "net/auth/internal_credentials.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/net_log.h"
#include "net/parlo_prefs.h"
#include "net/session/single_request_client.h"

namespace pipfort {

void BindProvider::OnRegistered() {
    // The flag outlives the run, so a provider bound earlier repeats its OnBindDone work here.
    if (IsBindDone()) OnBindDone();
}

void BindProvider::Dispose() {
    AuthProvider::Dispose();
    _bindResultCallback = nullptr;
}

std::string BindProvider::BindDonePrefsKey() const {
    return ParloPrefs::AUTH_BIND_DONE() + ProviderId();
}

bool BindProvider::IsBindDone() const {
    return Preferences::GetInt(BindDonePrefsKey()) == 1;
}

// OnBindDone runs when the flag goes from unset to set; repeating a value does nothing, and
// clearing the flag calls no hook.
void BindProvider::SetBindDoneFlag(bool value, bool invokeCallback) {
    if (IsBindDone() == value) return;
    NetLog::Info("[BindProvider] ({}) Set bind done flag to {}", ProviderId(), TrueOrFalse(value));
    Preferences::SetInt(BindDonePrefsKey(), value ? 1 : 0);
    if (value && invokeCallback) OnBindDone();
}

void BindProvider::NoteAccountExists(const std::string& errorCode) {
    // A failed connection says nothing about the identity, which may well be another account's.
    if (errorCode.empty() || errorCode == SingleRequestClient::kErrorConnectionFailed) return;
    // Ok gives true and any other code that gets this far gives false; the skipped codes keep the
    // previous value.
    _accountExists = errorCode == ERROR_OK;
}

void BindProvider::OnAuthLoginResponse(const Record& answer) {
    AuthProvider::OnAuthLoginResponse(answer);
    NoteAccountExists(ErrorCodeOf(answer));
    // Set before the report, so that a bind started in response finds the flag and reports ok
    // without a request.
    if (ErrorCodeOf(answer) == ERROR_OK) SetBindDoneFlag(true);
    ReportLoginAnswer(answer);
}

void BindProvider::RequestBind(BindResultCallback callback) {
    if (BeginBind(std::move(callback))) InvokeBindResultCallback(ERROR_NOT_INITIALIZED);
}

bool BindProvider::BeginBind(BindResultCallback callback) {
    _bindResultCallback = std::move(callback);
    if (!IsBindDone()) return true;
    InvokeBindResultCallback(ERROR_OK);
    return false;
}

Record BindProvider::MakeBindRequest(const std::string& login, const std::optional<std::string>& token,
                                     const InternalCredentials& credentials) const {
    Record request =
        MakeRecord({{"messageType", REQUEST_USER_BIND}, {"provider", ProviderId()}, {"login", login}});
    if (token) request->Set("auth", *token);
    request->Set("loginInt", credentials.login);
    request->Set("authInt", credentials.password);
    return request;
}

void BindProvider::SendBindRequest(std::string_view logTag, const Record& request) {
    NetLog::Info("{} send user.bind {}", logTag, MaskedJson(request));
    SendToAuthServer(request, [this](const Record& answer) { OnBindResponse(answer); });
}

void BindProvider::OnBindResponse(const Record& answer) {
    const std::string errorCode = ErrorCodeOf(answer);
    NetLog::Info("[BindProvider] ({}) OnBindResponse - {}", ProviderId(), errorCode);
    // A failed bind leaves _accountExists alone: if it was false, BindAllProviders(false) can pick
    // this provider again.
    if (errorCode == ERROR_OK) {
        _accountExists = true;
        SetBindDoneFlag(true);
    }
    InvokeBindResultCallback(errorCode);
}

void BindProvider::InvokeBindResultCallback(const std::string& errorCode) {
    NetLog::Info("[BindProvider] ({}) InvokeBindResultCallback - {}", ProviderId(), errorCode);
    // Emptied before the call, so that the callback may start another bind without losing the new
    // callback.
    if (const auto callback = std::exchange(_bindResultCallback, nullptr)) callback(*this, errorCode);
}

bool BindProvider::CheckAuthExists(CheckAuthExistsCallback /*callback*/) {
    return false;
}

void BindProvider::CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback) {
    _checkAuthExistsCallback = std::move(callback);
    NetLog::Info("[BindProvider] ({}) CheckAuthExists {}", ProviderId(), kCredentialMask);
    const Record request =
        MakeRecord({{"messageType", REQUEST_USER_EXISTS}, {"provider", ProviderId()}, {"login", userId}});
    if (const auto id = ParseInt(Preferences::GetString(ParloPrefs::LOGIN_USER_ID())))
        request->Set("id", *id);
    SendToAuthServer(request, [this](const Record& answer) { OnCheckAuthExistsResponse(answer); });
}

void BindProvider::OnCheckAuthExistsResponse(const Record& answer) {
    const std::string errorCode = ErrorCodeOf(answer);
    NoteAccountExists(errorCode);
    // The callback gets false for "unknown" as well; the check after it tells the two apart.
    const bool exists = _accountExists.value_or(false);
    const bool isMe = answer->SafeGetValue<bool>("isSame");
    const std::string userName = answer->SafeGetString("name");

    if (exists && isMe) SetBindDoneFlag(true);
    if (const auto callback = std::exchange(_checkAuthExistsCallback, nullptr))
        callback(*this, exists, isMe, userName);

    // After a failed connection an older false may still stand here, and it must not start a bind.
    if (!_accountExists || errorCode == SingleRequestClient::kErrorConnectionFailed) return;
    if (!exists) return RequestBind(nullptr);
    if (isMe) return;
    NetLog::Info(
        "[BindProvider] ({}) OnCheckAuthExistsResponse - another account found - "
        "InvokeAccountBindingCollisionEvent",
        ProviderId());
    // shared_from_this needs a shared owner, which AddAuthProvider provides through make_shared.
    ParloAuthCommunicator::InvokeAccountBindingCollisionEvent(
        std::static_pointer_cast<BindProvider>(shared_from_this()), userName);
}

}  // namespace pipfort
