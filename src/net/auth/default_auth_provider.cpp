/*
 * Logs in with the stored login and password; if either is missing it fails at once, which makes
 * the communicator register an account.
 */
#include "net/auth/default_auth_provider.h"

#include "net/auth/internal_credentials.h"

namespace pipfort {

void DefaultAuthProvider::StartAuth(bool resetAuth) {
    const auto credentials = InternalCredentials::Load();
    if (!credentials.IsComplete()) return InvokeAuthFailCallback(ERROR_NOT_INITIALIZED);
    RequestLogin(credentials.login, credentials.password, resetAuth);
}

void DefaultAuthProvider::OnAuthLoginResponse(const Record& answer) {
    AuthProvider::OnAuthLoginResponse(answer);
    if (!IsAuthPending()) return;
    // Deleted before the report, since this failure leads the communicator to register and store
    // new ones.
    if (ErrorCodeOf(answer) == ERROR_NO_SUCH_USER) InternalCredentials::Delete();
    ReportLoginAnswer(answer);
}

}  // namespace pipfort
