/*
 * Keeps a row's record and reads the id by which the table files it.
 */
#include "net/tables/parlo_table_item.h"

#include "data/expando_object.h"

namespace pipfort {

void ParloTableItem::SetData(const Record& data) {
    raw = data;
    id = data->SafeGetValue<int>("id");
}

}  // namespace pipfort
