#include "engine/base/text.h"

#include <algorithm>
#include <charconv>

namespace pipfort {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

// Takes one code point off the front of a non-empty text.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int extra = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return code < kSmallest[extra] || code > 0x10FFFF || IsSurrogate(code) ? kReplacement : code;
}

void AppendCodePoint(std::string& text, char32_t code) {
    constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLead[extra] | code >> (6 * extra));
    for (int i = extra - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

std::optional<char16_t> ParseHexUnit(std::u16string_view text, std::size_t digits) {
    if (text.size() < digits) return std::nullopt;
    const std::string narrow = ToUtf8(text.substr(0, digits));
    unsigned unit = 0;
    const char* end = narrow.data() + narrow.size();
    if (std::from_chars(narrow.data(), end, unit, 16).ptr != end) return std::nullopt;
    return static_cast<char16_t>(unit);
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCodePoint(text);
        if (code < 0x10000) {
            result += static_cast<char16_t>(code);
        } else {
            result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        AppendCodePoint(result, IsSurrogate(code) ? kReplacement : code);
    }
    return result;
}

std::string RepairUtf8(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) AppendCodePoint(result, TakeCodePoint(text));
    return result;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) length += TakeCodePoint(text) < 0x10000 ? 1 : 2;
    return length;
}

char16_t ToLower(char16_t unit) {
    const bool latin = (unit >= u'A' && unit <= u'Z') || (unit >= u'À' && unit <= u'Þ' && unit != u'×');
    const bool greek = unit >= u'Α' && unit <= u'Ω';
    if (latin || greek || (unit >= u'А' && unit <= u'Я')) return static_cast<char16_t>(unit + 0x20);
    if (unit >= u'Ѐ' && unit <= u'Џ') return static_cast<char16_t>(unit + 0x50);
    return unit;
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
    }
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const std::size_t end = text.find(separator);
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<std::string> Unescape(std::string_view text) {
    const std::u16string source = ToUtf16(text);
    std::u16string result;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (source[i] != u'\\') {
            result += source[i];
            continue;
        }
        if (++i == source.size()) return std::nullopt;
        const char16_t escape = source[i];
        if (escape == u'u' || escape == u'x') {
            const std::size_t digits = escape == u'u' ? 4 : 2;
            const auto unit = ParseHexUnit(std::u16string_view(source).substr(i + 1), digits);
            if (!unit) return std::nullopt;
            result += *unit;
            i += digits;
        } else {
            result += escape == u'n' ? u'\n' : escape == u'r' ? u'\r' : escape == u't' ? u'\t' : escape;
        }
    }
    return ToUtf8(result);
}

std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string result;
    const char* const end = format.data() + format.size();
    for (const char* at = format.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [stop, error] = std::from_chars(at + 1, end, index);
            if (error == std::errc{} && stop != end && *stop == '}' && index < arguments.size()) {
                result += std::data(arguments)[index];
                at = stop;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

}  // namespace pipfort
