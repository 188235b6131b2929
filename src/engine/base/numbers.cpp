#include "engine/base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace pipfort {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

double RoundHalfEven(double value, int decimals) {
    if (decimals == 0) return std::nearbyint(value);
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FormatDecimal(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", RoundHalfEven(value, decimals), decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.ends_with('.')) text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::size_t WholeNumberLength(double value) {
    const double rounded = RoundHalfEven(value);
    // Beyond that, a double need not be whole, and NaN is a word.
    if (!(std::abs(rounded) < 1e15)) return FormatDecimal(value, 0).size();
    std::size_t length = rounded < 0 ? 2 : 1;
    for (auto whole = static_cast<std::int64_t>(std::abs(rounded)); whole >= 10; whole /= 10) ++length;
    return length;
}

std::string FormatHoursMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{}", seconds / 3600 % 24, FormatMinutesSeconds(seconds));
}

std::string FormatMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace pipfort
