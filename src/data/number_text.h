// Numbers as the codecs and the typed reads of a record spell them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/value.h"

namespace pipfort {

constexpr bool IsDecimalDigit(int character) {
    return character >= '0' && character <= '9';
}

std::optional<int> HexDigitValue(int character);

// An int where the number fits one.
Value NarrowestInteger(int64_t number);

// Digits with an optional sign, "," group separators, fraction and exponent, as a float or a double.
// Too small a number gives zero, and too large a one infinity.
template <typename T>
std::optional<T> ReadDecimal(std::string_view text);

// Seven significant digits for a float and fifteen for a double: "0.1", "1E+20", "NaN", "-Infinity".
std::string GeneralForm(float number);
std::string GeneralForm(double number);

// The fewest digits that read back as the same float or double, sign of a zero kept, with an "E" before an
// exponent: "16777216", "0.30000000000000004", "-0", "100000", "0.0001", "1E+20". An exponent is written
// only below 1E-05 and from 1E+07 for a float, 1E+15 for a double. For finite numbers.
std::string ShortestForm(float number);
std::string ShortestForm(double number);

}  // namespace pipfort
