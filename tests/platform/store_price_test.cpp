/*
 * Checks that store prices below ten show up to two decimals, larger ones none, and that trailing
 * zeros are dropped.
 */
#include <gtest/gtest.h>

#include "platform/store.h"

namespace pipfort::platform {
namespace {

TEST(StorePrice, RoundsExactHalvesToEvenAndShowsLargePricesWhole) {
    // Halves are judged by their decimal digits: 1.005 goes to the even 1.00 and 1.015 to 1.02, as
    // 10.5 goes to 10 and 11.5 to 12.
    const std::pair<double, const char*> cases[] = {
        {4.99, "USD 4.99"},  {1.5, "USD 1.5"},        {2.675, "USD 2.68"}, {1.005, "USD 1"},
        {1.015, "USD 1.02"}, {10, "USD 10"},          {10.5, "USD 10"},    {11.5, "USD 12"},
        {12.49, "USD 12"},   {12.5, "USD 12"},        {149, "USD 149"},    {9.995, "USD 10"},
        {0, "USD 0"},        {1499000, "USD 1499000"}};
    for (const auto& [price, text] : cases) {
        ProductMetadata metadata;
        metadata.isoCurrencyCode = "USD";
        metadata.localizedPrice = price;
        EXPECT_EQ(FormatStorePrice(metadata), text) << price;
    }
}

}  // namespace
}  // namespace pipfort::platform
