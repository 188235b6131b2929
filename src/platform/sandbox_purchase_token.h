// The purchase tokens that the sandbox store issues and the local server honours.
#pragma once

#include <string>
#include <string_view>

namespace pipfort::platform {

// The serial must not be empty, and must differ for every purchase of every player.
inline std::string SandboxPurchaseToken(const std::string& productId, const std::string& serial) {
    return "sandbox:" + productId + ":" + serial;
}

inline bool IsSandboxPurchaseTokenFor(std::string_view token, const std::string& productId) {
    const std::string prefix = SandboxPurchaseToken(productId, "");
    return token.starts_with(prefix) && token.size() > prefix.size();
}

}  // namespace pipfort::platform
