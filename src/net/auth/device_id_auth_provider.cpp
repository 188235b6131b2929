/*
 * Uses the device id as the whole identity: logins pass an empty token and binds pass none. Each
 * entry point first rules out kNoDeviceId, so that placeholder is not sent as a login.
 */
#include "net/auth/device_id_auth_provider.h"

#include "net/auth/internal_credentials.h"
#include "net/net_log.h"
#include "platform/device_identity.h"
#include "platform/facility.h"

namespace pipfort {

std::string DeviceIdAuthProvider::GetUserId() const {
    return platform::Get<platform::DeviceIdentity>().DeviceId();
}

bool DeviceIdAuthProvider::HasDeviceId() const {
    return GetUserId() != platform::DeviceIdentity::kNoDeviceId;
}

void DeviceIdAuthProvider::StartAuth(bool resetAuth) {
    NetLog::Info("[DeviceIdAuthProvider] RequestAuth");
    if (!HasDeviceId()) return InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
    RequestLogin(GetUserId(), "", resetAuth);
}

void DeviceIdAuthProvider::OnAuthLoginResponse(const Record& answer) {
    NetLog::Info("[DeviceIdAuthProvider] {}", ErrorCodeOf(answer));
    BindProvider::OnAuthLoginResponse(answer);
}

void DeviceIdAuthProvider::RequestBind(BindResultCallback callback) {
    NetLog::Info("[DeviceIdAuthProvider] RequestBind");
    // Comes first because it stores the callback through which the early exits below report.
    if (!BeginBind(std::move(callback))) return;
    if (!HasDeviceId()) return InvokeBindResultCallback(ERROR_NOT_INITIALIZED);

    const auto credentials = InternalCredentials::Load();
    // Binding attaches the device id to the account these credentials name, so both halves are
    // needed.
    if (!credentials.IsComplete()) {
        NetLog::Info("[DeviceIdAuthProvider] internal uid or token is invalid");
        return InvokeBindResultCallback(ERROR_PARAMS_WRONG);
    }
    // With nullopt the request has no "auth" field at all, rather than an empty one.
    SendBindRequest("[DeviceIdAuthProvider]", MakeBindRequest(GetUserId(), std::nullopt, credentials));
}

bool DeviceIdAuthProvider::CheckAuthExists(CheckAuthExistsCallback callback) {
    if (!HasDeviceId()) return false;
    CheckAuthExists(GetUserId(), std::move(callback));
    return true;
}

}  // namespace pipfort
