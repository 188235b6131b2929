// The codes of the social networks.
#pragma once

#include <string>
#include <string_view>

namespace pipfort {

struct SocialNetworkType {
    static constexpr auto kFacebook = "FB";
    static constexpr auto kUnknown = "__";

    // The code in upper case, or `kUnknown`.
    static std::string GetCorrectValue(std::string_view id);
};

}  // namespace pipfort
