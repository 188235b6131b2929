/*
 * Maps a network id to its listed spelling, ignoring ASCII case: "vk" gives "VK", an unlisted id
 * kUnknown.
 */
#include "net/social/social_network_type.h"

#include "engine/base/text.h"

namespace pipfort {

std::string SocialNetworkType::GetCorrectValue(std::string_view id) {
    for (const char* known : {"VK", "MM", "OD", kFacebook, "GP", "GC"}) {
        if (ToLowerAscii(known) == ToLowerAscii(id)) return known;
    }
    return kUnknown;
}

}  // namespace pipfort
