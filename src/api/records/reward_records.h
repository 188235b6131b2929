// What the server grants and sells: single rewards, opened chests and black-market offers.
#pragma once

#include <string>
#include <vector>

#include "api/records/server_record.h"

namespace pipfort {

// clang-format off
struct BaseReward : ServerRecord<BaseReward> {
    PIPFORT_RECORD(BaseReward,
        (std::string, type),
        (int, id),
        (int, amount))
};

// The contents of an opened chest. A reply without a chest gives one that IsAbsent().
struct ChestReward : ServerRecord<ChestReward> {
    PIPFORT_RECORD(ChestReward,
        (std::string, type),
        (int, id),  // A Chests id.
        (std::vector<BaseReward>, rewards),
        (int, softMoney),
        (int, hardMoney))
};

struct BlackMarketItem : ServerRecord<BlackMarketItem> {
    PIPFORT_RECORD(BlackMarketItem,
        (int, id),
        (std::string, type),
        (int, itemID),
        (int, amount),
        (std::string, currency),
        (int, price),
        (bool, isBought))
};
// clang-format on

}  // namespace pipfort
