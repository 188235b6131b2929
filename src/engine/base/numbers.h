// Rounding, parsing and printing of numbers: halves go to the even neighbour, and no locale has a say.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pipfort {

double RoundHalfEven(double value, int decimals = 0);

// Both saturate at the ends of the range and give 0 for NaN, so any float is safe to pass.
int RoundToInt(double value);
int TruncateToInt(double value);

// The whole text must be the number, apart from white space around it and a leading sign.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// A number as the player sees it: at most `decimals` places, no trailing zeros, never "-0".
std::string FormatDecimal(double value, int decimals);
// The length of FormatDecimal(value, 0), found without writing it.
std::size_t WholeNumberLength(double value);

// "01:02:03" and "02:03". What does not fit the leading field is dropped, as on a clock face.
std::string FormatHoursMinutesSeconds(std::int64_t seconds);
std::string FormatMinutesSeconds(std::int64_t seconds);

}  // namespace pipfort
