#include "data/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The powers of ten that are written without an exponent: from this one up to the digits of the type.
constexpr int kLeastFixedPower = -5;

template <typename T>
constexpr int FixedPowerEnd() {
    return std::is_same_v<T, float> ? kFloatDigits : kDoubleDigits;
}

std::string WithSignificantDigits(double number, int digits) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0) return "0";
    return fmt::format("{:.{}G}", number, digits);
}

std::string WithoutGroupSeparators(std::string_view text) {
    const size_t wholeEnd = std::min(text.find_first_of(".eE"), text.size());
    return ReplaceAll(text.substr(0, wholeEnd), ",", "").append(text.substr(wholeEnd));
}

// from_chars says only that a number is out of range, not at which end.
bool IsTiny(std::string_view literal) {
    const std::string_view mantissa = literal.substr(0, literal.find_first_of("eE"));
    const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstSignificant = static_cast<int64_t>(mantissa.find_first_not_of("0."));
    if (mantissa.size() == literal.size()) return point < firstSignificant;

    const std::string_view exponentText = literal.substr(mantissa.size() + 1);
    const std::optional<int> exponent = ParseInt(exponentText);
    return exponent ? point + *exponent < firstSignificant : exponentText.starts_with('-');
}

template <typename T>
std::string Shortest(T number) {
    // Enough for the longest fixed text that is kept, "-0.000012345678901234567".
    std::array<char, 40> digits{};
    char* const last = digits.data() + digits.size();
    char* end = std::to_chars(digits.data(), last, number).ptr;
    // The shortest text takes an exponent as soon as it saves a character; a number of ordinary size is
    // written out in full, as other writers of the format do.
    const char* const exponent = std::find(digits.data(), end, 'e');
    if (exponent != end) {
        const int power = ParseInt(std::string_view(exponent + 1, end)).value_or(0);
        if (power >= kLeastFixedPower && power < FixedPowerEnd<T>())
            end = std::to_chars(digits.data(), last, number, std::chars_format::fixed).ptr;
    }
    std::string text(digits.data(), end);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

}  // namespace

std::optional<int> HexDigitValue(int character) {
    if (IsDecimalDigit(character)) return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 10;
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return std::nullopt;
}

Value NarrowestInteger(int64_t number) {
    return std::in_range<int>(number) ? Value(static_cast<int>(number)) : Value(number);
}

template <typename T>
std::optional<T> ReadDecimal(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || (!IsDecimalDigit(text.front()) && text.front() != '.')) return std::nullopt;

    const std::string literal = WithoutGroupSeparators(text);
    const char* end = literal.data() + literal.size();
    T magnitude = 0;
    const auto [stop, error] = std::from_chars(literal.data(), end, magnitude);
    if (stop != end) return std::nullopt;
    if (error != std::errc()) magnitude = IsTiny(literal) ? 0 : std::numeric_limits<T>::infinity();
    return negative ? -magnitude : magnitude;
}

template std::optional<float> ReadDecimal(std::string_view);
template std::optional<double> ReadDecimal(std::string_view);

std::string GeneralForm(float number) {
    return WithSignificantDigits(number, kFloatDigits);
}

std::string GeneralForm(double number) {
    return WithSignificantDigits(number, kDoubleDigits);
}

std::string ShortestForm(float number) {
    return Shortest(number);
}

std::string ShortestForm(double number) {
    return Shortest(number);
}

}  // namespace pipfort
