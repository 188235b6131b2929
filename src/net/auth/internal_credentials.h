// The login and password that the auth server issued to this installation.
#pragma once

#include <string>

namespace pipfort {

struct InternalCredentials {
    std::string login;
    std::string password;

    static InternalCredentials Load();
    static void Delete();
    // The password goes to the protected storage.
    void Store() const;
    bool IsComplete() const { return !login.empty() && !password.empty(); }
};

}  // namespace pipfort
