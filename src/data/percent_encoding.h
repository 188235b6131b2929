// Percent-encoding as RFC 3986 escapes data: everything but letters, digits and "-._~".
#pragma once

#include <string>
#include <string_view>

namespace pipfort {

std::string PercentEncode(std::string_view text);

// A "%" without two hexadecimal digits stays, and so does "+". The result is valid UTF-8.
std::string PercentDecode(std::string_view encoded);

}  // namespace pipfort
