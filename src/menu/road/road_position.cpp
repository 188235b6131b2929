/*
 * Finds the step that a rating falls in and how much of it is covered. With thresholds 100, 200
 * and 400, a rating of 300 is half way through the third step, so the value is 100 / 3 * 2.5,
 * about 83.3.
 */
#include "menu/road/road_position.h"

#include <algorithm>

namespace pipfort {

RoadPosition LocateOnRoad(std::span<const int> thresholds, int rating) {
    if (thresholds.empty()) return {};
    // After this the search below cannot fail, so the step it finds may be dereferenced.
    rating = std::min(rating, thresholds.back());
    const auto step =
        std::ranges::find_if(thresholds, [rating](int threshold) { return threshold >= rating; });
    const int lower = step == thresholds.begin() ? 0 : step[-1];

    RoadPosition position{.rating = static_cast<float>(rating)};
    // A first threshold of 0 gives a step without length, which would mean dividing by zero.
    if (*step != lower)
        position.score = static_cast<float>(rating - lower) / static_cast<float>(*step - lower);
    if (rating > 0) {
        const float stepLength = kRoadLength / static_cast<float>(thresholds.size());
        position.value =
            stepLength * (static_cast<float>(step - thresholds.begin()) + position.score.value_or(0));
    }
    return position;
}

}  // namespace pipfort
