// Rules for the columns that only the client's battle reads. A table that broke one would divide by zero,
// stall a wave or turn a dice against its owner in the middle of a match.
#pragma once

#include "server/tables/table_file.h"

namespace pipfort::server {

void CheckBattleRules(const TableFiles& files);

}  // namespace pipfort::server
