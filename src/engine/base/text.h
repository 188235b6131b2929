// Helpers for UTF-8 texts. Lengths that the player or the server sees count UTF-16 units.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace pipfort {

using Bytes = std::vector<std::uint8_t>;

// Invalid sequences and lone surrogates become U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string RepairUtf8(std::string_view text);
std::size_t Utf16Length(std::string_view text);

// Lower case of a Latin, Greek or Cyrillic letter; any other unit stays as it is.
char16_t ToLower(char16_t unit);
std::string ToLowerAscii(std::string_view text);

std::string_view Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Turns \n, \r, \t, \uXXXX and \xXX into characters and drops the backslash before anything else.
// Nothing when an escape is cut short.
std::optional<std::string> Unescape(std::string_view text);

// Fills "{0}", "{1}", ... of a run-time format such as a translation. An argument is never expanded again,
// and a placeholder without an argument stays as it is.
std::string FillPlaceholders(std::string_view format, std::initializer_list<std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return FillPlaceholders(format, {fmt::to_string(arguments)...});
}

}  // namespace pipfort
