#include "platform/store.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/numbers.h"

namespace pipfort::platform {
namespace {

constexpr float kWholePricesAbove = 10;

// Stores count in millionths. Going through them makes 2.675 the exact half that it is on paper.
float RoundToCents(double price) {
    const double micros = std::round(price * 1e6);
    return static_cast<float>(RoundHalfEven(micros / 1e4) / 100);
}

}  // namespace

std::string FormatStorePrice(const ProductMetadata& metadata) {
    const float price = RoundToCents(metadata.localizedPrice);
    return fmt::format("{} {:.7G}", metadata.isoCurrencyCode,
                       price > kWholePricesAbove ? RoundHalfEven(price) : price);
}

}  // namespace pipfort::platform
