// The rows of the game around the match: rating levels and road, chests, the shop and the daily bonus.
#pragma once

#include <array>
#include <string>

#include "api/tables/table_row.h"

namespace pipfort {

// clang-format off
// The id is the level; the rows ascend in rating.
struct ParloTableRatingLevelsItem : TableRow<ParloTableRatingLevelsItem> {
    PIPFORT_FIELDS(
        (int, rating),  // Where the level begins.
        (int, chestPVE),
        (int, chestBlackMarket),
        (int, chestPVPLose))
};

// One step of the rating road; the id is its number.
struct ParloTableRewardsRatingItem : TableRow<ParloTableRewardsRatingItem> {
    PIPFORT_FIELDS(
        (int, rating),  // The best rating from which it can be claimed.
        (int, softMoney),
        (int, hardMoney),
        (int, chestID),
        (int, softMoneyVip),
        (int, hardMoneyVip),
        (int, chestIDVip))
};

// The columns itemNID, itemNcount and itemNprob of a chest. An empty id or a count of 0 is an unused slot.
struct ChestSlot {
    std::string id;  // Contains "cardsRarity", or is four characters and a dice type.
    int count = 0;
    float prob = 0;  // Percent.
};

struct ParloTableChestsItem : TableRow<ParloTableChestsItem> {
    PIPFORT_FIELDS(
        (std::string, stringID),
        (int, imageID),  // From 1.
        (std::string, nameID),
        (int, hardMoneyMin),
        (int, hardMoneyMax),
        (int, softMoneyMin),
        (int, softMoneyMax))

    std::array<ChestSlot, 10> slots;

    void SetData(const Record& data) override;
};

// A chest on offer at one rating level.
struct ParloTableChestsLevelsItem : TableRow<ParloTableChestsLevelsItem> {
    PIPFORT_FIELDS(
        (std::string, nameID),  // The shop shows those that contain "chest_shop".
        (int, ratingLevel),
        (int, chestID),
        (int, price))
};

// The id is the offer's place in the shop.
struct ParloTableCurrencyConvertItem : TableRow<ParloTableCurrencyConvertItem> {
    PIPFORT_FIELDS(
        (int, hardMoney),
        (int, softMoney))
};

// The id is the day.
struct ParloTableDailyRewardsItem : TableRow<ParloTableDailyRewardsItem> {
    PIPFORT_FIELDS(
        (std::string, content),  // "chest", "softMoney" or "hardMoney".
        (int, value))  // A Chests id, or the amount.
};

struct ParloTableBlackMarketItem : TableRow<ParloTableBlackMarketItem> {
    PIPFORT_FIELDS(
        (int, position),
        (std::string, item),
        (int, count),
        (std::string, currency),
        (int, price),
        (int, isNew))
};

// The columns of an item that stand in its nested "attrs" object.
struct ItemAttrs {
    PIPFORT_FIELDS(
        (int, bundleID),
        (int, effectID),
        (int, effectTime),
        (int, maxAmount))
};

struct ParloTableItemsItem : TableRow<ParloTableItemsItem> {
    PIPFORT_FIELDS(
        (std::string, name),
        (std::string, note),
        (std::string, type),
        (int, typeID),
        (std::string, stringID),
        (std::string, slotID),
        (int, groupID),
        // What a gem pack gives.
        (int, hardMoney))

    ItemAttrs attrs;

    // Throws MalformedMessage when the row has no "attrs" object.
    void SetData(const Record& data) override;
};
// clang-format on

}  // namespace pipfort
