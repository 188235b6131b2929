// Logs in with the internal credentials, which the auth server issued to this installation.
#pragma once

#include "net/auth/auth_provider.h"

namespace pipfort {

class DefaultAuthProvider : public AuthProvider {
protected:
    void StartAuth(bool resetAuth) override;
    void OnAuthLoginResponse(const Record& answer) override;
};

}  // namespace pipfort
