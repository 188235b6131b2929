/*
 * Finds a rating's level in a table sorted by rising threshold with consecutive ids.
 */
#include "api/profile/rating_level.h"

namespace pipfort {

std::optional<int> RatingLevelOf(int rating, const TableRows<ParloTableRatingLevelsItem>& levels) {
    const auto top = levels.Last();
    if (!top) return std::nullopt;
    if (rating >= top->rating) return top->id;
    // Thresholds 0, 100, 200 with ids 1 to 3: rating 150 first meets 200, so 3 - 1 = 2.
    return levels.FirstWhere([rating](const auto& level) { return level.rating > rating; })->id - 1;
}

}  // namespace pipfort
