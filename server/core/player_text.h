// The check on texts that one player writes and others are shown.
#pragma once

#include <cstddef>
#include <string>

namespace pipfort::server {

// Returns the text as valid UTF-8. Refuses with "stringTooLong" beyond that many UTF-16 units, and with
// "paramsWrong" for a control character other than the ones allowed.
std::string CheckedText(std::string_view text, std::size_t maxLength, std::string_view allowedControls = {});

}  // namespace pipfort::server
