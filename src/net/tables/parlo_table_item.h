// The base of every row of the static tables.
#pragma once

#include "data/value.h"

namespace pipfort {

struct ParloTableItem {
    virtual ~ParloTableItem() = default;

    // Overrides call this first, then read their own columns.
    virtual void SetData(const Record& data);

    // The row's whole JSON object.
    Record raw;
    int id = 0;
};

}  // namespace pipfort
