/*
 * Turns bytes into Base64 text and back, with a bit buffer that takes in one unit size and gives
 * out the other: eight bits in and six out to encode, the reverse to decode.
 */
#include "data/base64.h"

#include <cstdint>

namespace pipfort {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBitsPerDigit = 6;
constexpr uint32_t kDigitMask = 0x3F;
constexpr size_t kDigitsPerGroup = 4;
constexpr size_t kMaxPadding = 2;

}  // namespace

std::string EncodeBase64(ByteSpan bytes) {
    std::string text;
    uint32_t bits = 0;
    int pending = 0;
    for (const uint8_t byte : bytes) {
        // Used bits are never cleared: the mask hides them, and they fall off the top in time.
        bits = bits << 8 | byte;
        for (pending += 8; pending >= kBitsPerDigit;) {
            pending -= kBitsPerDigit;
            text += kAlphabet[bits >> pending & kDigitMask];
        }
    }
    // Two or four bits may be left, and zeros fill them up to a digit. The single byte 0xFF gives
    // "/" and then "w", padded to "/w==".
    if (pending > 0) text += kAlphabet[bits << (kBitsPerDigit - pending) & kDigitMask];
    while (text.size() % kDigitsPerGroup != 0) text += '=';
    return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    Bytes bytes;
    uint32_t bits = 0;
    int pending = 0;
    size_t digits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t digit = kAlphabet.find(c);
        // Padding may only stand at the end, so a digit after it is refused.
        if (digit == std::string_view::npos || padding > 0) return std::nullopt;
        ++digits;
        bits = bits << kBitsPerDigit | static_cast<uint32_t>(digit);
        pending += kBitsPerDigit;
        if (pending >= 8) {
            pending -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> pending));
        }
    }
    // Padding is required: "/w" is refused for its length and "A===" for its third sign. Empty
    // text passes and gives no bytes.
    if (padding > kMaxPadding || (digits + padding) % kDigitsPerGroup != 0) return std::nullopt;
    return bytes;
}

}  // namespace pipfort
