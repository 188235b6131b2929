// The keys under which the account is remembered between runs. Unlike the game's own preference keys, they
// are the same in developer mode.
#pragma once

#include <string>

namespace pipfort {

struct ParloPrefs {
    static constexpr auto PREFIX = "com.tarvik.parlo.";

    static std::string LOGIN_USER_ID() { return std::string(PREFIX) + "LoginUserID"; }
    static std::string AUTH_UID() { return std::string(PREFIX) + "AuthUID"; }
    static std::string AUTH_KEY() { return std::string(PREFIX) + "AuthKey"; }
    // Followed by a provider's id.
    static std::string AUTH_BIND_DONE() { return std::string(PREFIX) + "AuthBinded_"; }
};

}  // namespace pipfort
