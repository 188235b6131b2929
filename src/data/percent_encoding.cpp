/*
 * Escapes text byte by byte and undoes it in a single pass, repairing the UTF-8 only once the
 * whole text is decoded.
 */
#include "data/percent_encoding.h"

#include <cstdint>

#include "data/number_text.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || IsDecimalDigit(c) || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::optional<char> LeadingEscape(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    const std::optional<int> high = HexDigitValue(text[1]);
    const std::optional<int> low = HexDigitValue(text[2]);
    if (!high || !low) return std::nullopt;
    // "%41" gives 4 * 16 + 1 = 65, which is "A".
    return static_cast<char>(*high * 16 + *low);
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be negative and would then index outside kHexDigits. The two bytes of
        // "é" become "%C3%A9".
        const auto byte = static_cast<uint8_t>(c);
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

std::string PercentDecode(std::string_view encoded) {
    std::string text;
    text.reserve(encoded.size());
    while (!encoded.empty()) {
        const std::optional<char> escaped = LeadingEscape(encoded);
        // Decoded output is not scanned again, so "%2541" gives "%41".
        text += escaped.value_or(encoded.front());
        encoded.remove_prefix(escaped ? 3 : 1);
    }
    // A character may be spread over several escapes, so its bytes can be judged only together.
    return RepairUtf8(text);
}

}  // namespace pipfort
