// A provider whose identity can be bound to the account, so that it finds the account again later.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/auth/auth_provider.h"

namespace pipfort {

struct InternalCredentials;

class BindProvider : public AuthProvider {
public:
    using BindResultCallback = std::function<void(BindProvider& provider, const std::string& errorCode)>;
    using CheckAuthExistsCallback =
        std::function<void(BindProvider& provider, bool exists, bool isMe, const std::string& userName)>;

    // Whether the identity has an account; none until the auth server has said.
    std::optional<bool> AccountExists() const { return _accountExists; }
    // The identity; empty while there is none.
    virtual std::string GetUserId() const { return {}; }

    // Binds the identity to the current account. The callback, which may be null, gets one result code.
    virtual void RequestBind(BindResultCallback callback);

    // Asks whose the identity is: one that is nobody's is then bound, and one that is another account's is
    // reported as a collision. False when there is no identity to ask about.
    virtual bool CheckAuthExists(CheckAuthExistsCallback callback);
    void CheckAuthExists(const std::string& userId, CheckAuthExistsCallback callback);

    // Remembered between runs.
    bool IsBindDone() const;
    void SetBindDoneFlag(bool value, bool invokeCallback = true);
    std::string BindDonePrefsKey() const;

    // The second half of construction, since it calls virtual operations.
    virtual void OnRegistered();
    void Dispose() override;

protected:
    void OnAuthLoginResponse(const Record& answer) override;

    bool IsBindPending() const { return static_cast<bool>(_bindResultCallback); }
    // Remembers the callback. False, after reporting "ok", when the identity is bound already.
    bool BeginBind(BindResultCallback callback);
    Record MakeBindRequest(const std::string& login, const std::optional<std::string>& token,
                           const InternalCredentials& credentials) const;
    void SendBindRequest(std::string_view logTag, const Record& request);
    virtual void OnBindResponse(const Record& answer);
    void InvokeBindResultCallback(const std::string& errorCode);
    virtual void OnBindDone() {}

private:
    void NoteAccountExists(const std::string& errorCode);
    void OnCheckAuthExistsResponse(const Record& answer);

    std::optional<bool> _accountExists;
    BindResultCallback _bindResultCallback;
    CheckAuthExistsCallback _checkAuthExistsCallback;
};

}  // namespace pipfort
