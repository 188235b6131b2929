/*
 * Checks how a rating is placed on a road of thresholds, as a percentage of its length and as a
 * share of the current step.
 */
#include "menu/road/road_position.h"

#include <vector>

#include <gtest/gtest.h>

namespace pipfort {
namespace {

TEST(RoadPosition, StepsAreEquallyLongWhateverRatingsTheySpan) {
    const std::vector<int> thresholds{100, 200, 600, 1000};
    const struct {
        int rating;
        float shown, value, score;
    } cases[] = {
        {0, 0, 0, 0},         {50, 50, 12.5f, 0.5f}, {200, 200, 50, 1}, {300, 300, 56.25f, 0.25f},
        {1000, 1000, 100, 1}, {5000, 1000, 100, 1},
    };
    // Four steps take 25 each: 300 is a quarter of the way from 200 to 600, so 50 + 6.25. A
    // threshold belongs to the step it ends.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.rating);
        const RoadPosition position = LocateOnRoad(thresholds, expected.rating);
        EXPECT_FLOAT_EQ(position.rating, expected.shown);
        EXPECT_FLOAT_EQ(position.value, expected.value);
        EXPECT_FLOAT_EQ(position.score.value(), expected.score);
    }
}

TEST(RoadPosition, StepWithoutWidthHasNoScoreAndAnEmptyRoadNoLength) {
    // The step from 0 to 0 still takes half the road, so 50 gives 50 + 25.
    const std::vector<int> thresholds{0, 100};
    EXPECT_FALSE(LocateOnRoad(thresholds, 0).score);
    EXPECT_FLOAT_EQ(LocateOnRoad(thresholds, 0).value, 0);
    EXPECT_FLOAT_EQ(LocateOnRoad(thresholds, 50).value, 75);
    EXPECT_FLOAT_EQ(LocateOnRoad({}, 50).value, 0);
}

}  // namespace
}  // namespace pipfort
