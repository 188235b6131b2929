// Base64 in the standard alphabet, with "=" padding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/bytes.h"

namespace pipfort {

std::string EncodeBase64(ByteSpan bytes);

// Nothing when the text is not Base64. White space is skipped.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace pipfort
