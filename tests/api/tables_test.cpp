/*
 * Checks how JSON rows become typed table items, and how a rating is turned into a level by the
 * thresholds of such a table.
 */
#include <gmock/gmock.h>

#include "api/malformed_message.h"
#include "api/profile/rating_level.h"
#include "api/tables/parlo_tables.h"
#include "data/expando_object.h"

namespace pipfort {
namespace {

// The reference points at the item held by the table, so the table must outlive it.
template <class Item>
const Item& AddRow(ParloTable<Item>& table, std::string_view json) {
    table.AddTableItem(ExpandoObject::FromJSONString(json));
    return *table.Items().Last();
}

// Text that is no number gives 0 in a number column, a number in a text column gives its digits,
// and an unknown column is still found in raw.
TEST(TableRow, ConvertsColumnsAndFallsBackToZero) {
    ParloTables tables;
    const auto& row =
        AddRow(tables.Enemies, R"({"id":1,"imageID":2.0,"speed":3,"gameMode":5,"isBoss":"abc","x":1})");
    EXPECT_EQ(row.imageID, 2);
    EXPECT_EQ(row.speed, 3.0f);
    EXPECT_EQ(row.gameMode, "5");
    EXPECT_EQ(row.isBoss, 0);
    EXPECT_EQ(row.hpBase, 0.0f);
    EXPECT_TRUE(row.raw->ContainsKey("x"));
}

// Column number 1 goes to the first slot and 10 to the last; a missing count stays 0.
TEST(TableRow, AChestGathersItsNumberedColumnsIntoSlots) {
    ParloTables tables;
    const auto& chest =
        AddRow(tables.Chests, R"({"id":1,"item1ID":"dice7","item10count":4,"item10prob":2.5})");
    EXPECT_EQ(chest.slots.front().id, "dice7");
    EXPECT_EQ(chest.slots.front().count, 0);
    EXPECT_EQ(chest.slots.back().count, 4);
    EXPECT_EQ(chest.slots.back().prob, 2.5f);
}

TEST(TableRow, AnItemNeedsItsNestedAttributes) {
    ParloTables tables;
    // The name occurs on both levels; the nested 9 must win over the outer 1.
    EXPECT_EQ(AddRow(tables.Items, R"({"id":1,"maxAmount":1,"attrs":{"maxAmount":9}})").attrs.maxAmount, 9);
    for (const char* json : {R"({"id":2})", R"({"id":2,"attrs":[]})", "null"}) {
        EXPECT_THROW(AddRow(tables.Items, json), MalformedMessage) << json;
    }
}

// Reaching a threshold is enough: 99 is still level 1, 100 is level 2. A rating below the first
// threshold gives 0, but an empty table gives no level at all.
TEST(RatingLevel, IsThatOfTheLastThresholdReached) {
    ParloTable<ParloTableRatingLevelsItem> levels;
    EXPECT_EQ(RatingLevelOf(50, levels.Items()), std::nullopt);

    for (const char* json :
         {R"({"id":1,"rating":10})", R"({"id":2,"rating":100})", R"({"id":3,"rating":300})"}) {
        AddRow(levels, json);
    }
    for (const auto& [rating, level] :
         {std::pair{5, 0}, {10, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}}) {
        EXPECT_EQ(RatingLevelOf(rating, levels.Items()), level) << rating;
    }
}

}  // namespace
}  // namespace pipfort
