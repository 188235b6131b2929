/*
 * Refuses a player's text that is too long or holds a forbidden control character, then repairs
 * the UTF-8 of what passes.
 */
#include "server/core/player_text.h"

#include <algorithm>

#include "engine/base/text.h"
#include "server/core/refusal.h"

namespace pipfort::server {

std::string CheckedText(std::string_view text, std::size_t maxLength, std::string_view allowedControls) {
    Require(Utf16Length(text) <= maxLength, "stringTooLong");
    const auto isForbidden = [allowedControls](char character) {
        // Without the cast, bytes of non-ASCII letters would be negative where char is signed and
        // count as control characters.
        return static_cast<unsigned char>(character) < ' ' &&
               allowedControls.find(character) == std::string::npos;
    };
    Require(std::ranges::none_of(text, isForbidden), kParamsWrong);
    return RepairUtf8(text);
}

}  // namespace pipfort::server
