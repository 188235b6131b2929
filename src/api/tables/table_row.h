// The base of every row class: it reads each declared column leniently from the key of the column's name.
// A new row class is also listed in table_row.cpp.
#pragma once

#include "api/declared_fields.h"
#include "net/tables/parlo_table_item.h"

namespace pipfort {

template <class Self>
struct TableRow : ParloTableItem {
    void SetData(const Record& data) override;
};

}  // namespace pipfort
