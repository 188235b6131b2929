/*
 * Fills table rows from their maps. The shared SetData reads the columns that bear a field's own
 * name; the chest and item rows call it first, then read what that scheme cannot express: numbered
 * slots and a nested object.
 */
#include "api/tables/table_row.h"

#include <fmt/format.h>

#include "api/field_reading.h"
#include "api/tables/dice_rows.h"
#include "api/tables/economy_rows.h"
#include "api/tables/mob_rows.h"

namespace pipfort {

template <class Self>
void TableRow<Self>::SetData(const Record& data) {
    if (!data) throw MalformedMessage("list");
    ParloTableItem::SetData(data);
    ReadFields(static_cast<Self&>(*this), *data);
}

void ParloTableChestsItem::SetData(const Record& data) {
    // Throws on a null row, so data can be dereferenced below without another check.
    TableRow::SetData(data);
    int number = 0;
    for (ChestSlot& slot : slots) {
        // Counted from 1: slots[0] reads item1ID, item1count and item1prob, and slots[9] reads
        // item10ID and its fellows.
        const std::string prefix = fmt::format("item{}", ++number);
        slot = {data->SafeGetString(prefix + "ID"), data->SafeGetValue<int>(prefix + "count"),
                data->SafeGetValue<float>(prefix + "prob")};
    }
}

void ParloTableItemsItem::SetData(const Record& data) {
    TableRow::SetData(data);
    const Record nested = data->GetRecord("attrs");
    // By now the row's own columns are already filled, and they stay so when this throws.
    if (!nested) throw MalformedMessage("attrs");
    ReadFields(attrs, *nested);
}

template struct TableRow<ParloTableBlackMarketItem>;
template struct TableRow<ParloTableBossSkillsItem>;
template struct TableRow<ParloTableChestsItem>;
template struct TableRow<ParloTableChestsLevelsItem>;
template struct TableRow<ParloTableCurrencyConvertItem>;
template struct TableRow<ParloTableDailyRewardsItem>;
template struct TableRow<ParloTableEnemiesItem>;
template struct TableRow<ParloTableItemsItem>;
template struct TableRow<ParloTableRatingLevelsItem>;
template struct TableRow<ParloTableRewardsRatingItem>;
template struct TableRow<ParloTableTowersParamsItem>;
template struct TableRow<ParloTableTowersPowerupItem>;
template struct TableRow<ParloTableTowersTypesItem>;
// Both wave tables' rows inherit SetData from this one instantiation.
template struct TableRow<WaveRow>;

}  // namespace pipfort
