/*
 * Runs login, bind and the existence check in two steps: RequestId asks the platform for the
 * identifier, and LogInWith, BindWith or CheckExistsWith goes on with the result. Each of these
 * stores the identifier in _advertisingId, valid or not, so it must be tested with IsValidId
 * before use. A bind can skip the first step when an earlier flow has left a valid one.
 */
#include "net/auth/advertising_id_auth_provider.h"

#include <algorithm>

#include "net/auth/internal_credentials.h"
#include "net/net_log.h"
#include "platform/device_identity.h"
#include "platform/facility.h"

namespace pipfort {
namespace {

constexpr auto kNotSupported = "[AdvertisingIdAuthProvider] advertising id is not supported on this platform";

// A device that limits tracking reports nothing but zeros and dashes.
bool IsValidId(std::string_view id) {
    // One letter, underscore or digit from 1 to 9 is enough: "0000-00a0" passes and "0000-0000"
    // does not. An empty id fails too, since any_of is false on an empty range.
    return std::ranges::any_of(id, [](char c) {
        return (c >= '1' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
}

}  // namespace

// The callers' lambdas hold a bare this, so the callback is wrapped in WhileAlive. Callers treat
// false as a platform that cannot supply the identifier, and handle that case themselves.
bool AdvertisingIdAuthProvider::RequestId(std::function<void(const IdResult&)> done) const {
    return platform::Get<platform::DeviceIdentity>().RequestAdvertisingId(WhileAlive(std::move(done)));
}

void AdvertisingIdAuthProvider::StartAuth(bool resetAuth) {
    NetLog::Info("[AdvertisingIdAuthProvider] RequestAuth");
    // Once the request is accepted, reporting is left to LogInWith; failing here as well would use
    // up the callbacks before the result comes.
    if (RequestId([this, resetAuth](const IdResult& result) { LogInWith(result, resetAuth); })) return;
    NetLog::Info(kNotSupported);
    InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
}

void AdvertisingIdAuthProvider::LogInWith(const IdResult& result, bool resetAuth) {
    NetLog::Info("[AdvertisingIdAuthProvider] advertising_id : {} {}", kCredentialMask,
                 result.error.empty() ? "" : ", error: " + result.error);
    _advertisingId = result.id;
    // The platform's error is only logged. What decides is the identifier itself, so a blank one
    // fails even without an error.
    if (IsValidId(_advertisingId)) return RequestLogin(_advertisingId, "", resetAuth);
    NetLog::Info("[AdvertisingIdAuthProvider] advertising id is invalid");
    InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
}

void AdvertisingIdAuthProvider::OnAuthLoginResponse(const Record& answer) {
    // Only the code is logged, because a login answer can carry the internal password and the
    // login token.
    NetLog::Info("[AdvertisingIdAuthProvider] {}", ErrorCodeOf(answer));
    BindProvider::OnAuthLoginResponse(answer);
}

void AdvertisingIdAuthProvider::RequestBind(BindResultCallback callback) {
    NetLog::Info("[AdvertisingIdAuthProvider] RequestBind");
    // Asked before BeginBind is given the new callback, so that the warning concerns an earlier
    // bind.
    if (IsBindPending()) {
        NetLog::Warning(
            "[AdvertisingIdAuthProvider] Bind callback is not null. Previous callback will not be called.");
    }
    if (!BeginBind(std::move(callback))) return;

    // An identifier left by a login, an existence check or an earlier bind saves asking the
    // platform again.
    if (IsValidId(_advertisingId)) {
        NetLog::Info("[AdvertisingIdAuthProvider] advertising id is already known");
        BindWith({.id = _advertisingId});
    } else if (!RequestId([this](const IdResult& result) { BindWith(result); })) {
        NetLog::Info(kNotSupported);
        InvokeBindResultCallback(ERROR_NOT_INITIALIZED);
    }
}

void AdvertisingIdAuthProvider::BindWith(const IdResult& result) {
    NetLog::Info("[AdvertisingIdAuthProvider] advertising_id : {} , {}", kCredentialMask, result.error);
    // Compared before the next line overwrites the stored identifier; afterwards the two would
    // always match. A finished bind of the same identifier succeeds without another request.
    if (result.id == _advertisingId && IsBindDone()) return InvokeBindResultCallback(ERROR_OK);
    _advertisingId = result.id;

    const auto credentials = InternalCredentials::Load();
    // A bind needs the stored internal credentials. They are checked before the identifier, so
    // when both are unusable the caller gets ERROR_PARAMS_WRONG.
    if (!credentials.IsComplete()) {
        NetLog::Info("[AdvertisingIdAuthProvider] internal uid or token is invalid");
        return InvokeBindResultCallback(ERROR_PARAMS_WRONG);
    }
    if (!IsValidId(_advertisingId)) {
        NetLog::Info("[AdvertisingIdAuthProvider] advertising_id is invalid");
        return InvokeBindResultCallback(ERROR_NOT_INITIALIZED);
    }

    const Record request = MakeBindRequest(_advertisingId, std::nullopt, credentials);
    // A request equal to the one still unanswered is not sent twice. If the identifier or the
    // credentials have changed, the contents differ and it goes out.
    if (_bindRequestData && ExpandoObject::ContentEquals(_bindRequestData, request)) {
        NetLog::Warning(
            "[AdvertisingIdAuthProvider] Bind is already requested. This request will not be performed.");
        return;
    }
    // Remembered before sending, so that OnBindResponse clears it however soon the answer comes.
    // Set afterwards, it could outlast its answer and block the same bind later.
    _bindRequestData = request;
    SendBindRequest("[AdvertisingIdAuthProvider]", request);
}

void AdvertisingIdAuthProvider::OnBindResponse(const Record& answer) {
    // Cleared before the base class handles the answer, so that a bind started during that
    // handling is not mistaken for a repeat.
    _bindRequestData = nullptr;
    BindProvider::OnBindResponse(answer);
}

bool AdvertisingIdAuthProvider::CheckAuthExists(CheckAuthExistsCallback callback) {
    // On false the callback is not run from here, so the caller has to act on the return value.
    return RequestId([this, callback](const IdResult& result) { CheckExistsWith(result, callback); });
}

void AdvertisingIdAuthProvider::CheckExistsWith(const IdResult& result,
                                                const CheckAuthExistsCallback& callback) {
    NetLog::Info("[AdvertisingIdAuthProvider] CheckAuthExists - advertising_id : {} , error : {}",
                 kCredentialMask, result.error);
    _advertisingId = result.id;
    if (IsValidId(_advertisingId)) return CheckAuthExists(_advertisingId, callback);
    NetLog::Info("[AdvertisingIdAuthProvider] CheckAuthExists - advertising_id is invalid");
    // A blank identifier is reported as not existing without asking the server.
    if (callback) callback(*this, false, false, "");
}

}  // namespace pipfort
