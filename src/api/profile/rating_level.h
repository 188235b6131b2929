// The rule that turns a rating into a rating level.
#pragma once

#include <optional>

#include "api/tables/economy_rows.h"
#include "net/tables/table_rows.h"

namespace pipfort {

// 0 below the first level's threshold. Nothing while the table has no rows.
std::optional<int> RatingLevelOf(int rating, const TableRows<ParloTableRatingLevelsItem>& levels);

}  // namespace pipfort
