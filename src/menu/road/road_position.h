// Where a rating lies on the rating road, whose steps are equally long whatever ratings they span.
#pragma once

#include <optional>
#include <span>

namespace pipfort {

inline constexpr float kRoadLength = 100;

struct RoadPosition {
    // The rating, lowered to the road's last threshold.
    float rating = 0;
    // From 0 to kRoadLength.
    float value = 0;
    // The share of the current step that is covered; nothing for a step that spans no ratings.
    std::optional<float> score;
};

// `thresholds` are the ratings at which the steps end, in order.
RoadPosition LocateOnRoad(std::span<const int> thresholds, int rating);

}  // namespace pipfort
