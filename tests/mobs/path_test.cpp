/*
 * Checks the curves that mobs walk on, from the table that turns a distance into a position up to
 * the walker that uses it. Curves are built from control points, four for the first piece and
 * three more for each added one. The lane test ties the real lane shapes to the shortest walk that
 * the wave pace counts on, so a change to either can fail here.
 */
#include <gmock/gmock.h>

#include "battle/board/merge_actions.h"
#include "battle/field_layout.h"
#include "mobs/path/spline_walker.h"
#include "mobs/waves/wave_pace.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

struct Path : testing::Test, SteppedEngine {
    static BezierSpline& Make(std::vector<Vec2> points) {
        return Object::Create("Path").Add<BezierSpline>(std::move(points));
    }
};

TEST_F(Path, DistancesAreEvenHoweverTheHandlesLieAndWrapAtTheEnds) {
    // The handles are bunched at the start, so the curve's own parameter is uneven: halfway
    // through it x is 2.375, not 5. Positions are right only if the distance is looked up in the
    // table.
    const BezierSpline& line = Make({{0, 0}, {1, 0}, {2, 0}, {10, 0}});
    const float length = line.TotalLength();
    for (const float distance : {0.5f, 4.0f, 9.0f}) {
        EXPECT_NEAR(line.GetPositionAtDistance(distance).x, distance, 0.001);
        EXPECT_NEAR(line.GetPositionAtDistance(distance + length).x, distance, 0.001);
        EXPECT_NEAR(line.GetPositionAtDistance(-distance).x, length - distance, 0.001);
        EXPECT_NEAR(line.GetPositionAtDistance(distance, true).x, length - distance, 0.001);
    }
    // The exact length gives the end and does not wrap to the start.
    EXPECT_EQ(line.GetPositionAtDistance(length).x, 10);
    EXPECT_EQ(line.GetPositionAtDistance(NAN).x, 0);
}

TEST_F(Path, TheTableMeasuresAllButItsLastSampleAndFindsTheWholeMeasuredLength) {
    const BezierSpline& line = Make({{0, 0}, {1, 0}, {2, 0}, {10, 0}});
    // The checks below index entries 397 and 398, so a wrong size has to stop the test here.
    ASSERT_EQ(line.Lengths().size(), 400u);
    ASSERT_EQ(line.LengthsTime().size(), 400u);
    EXPECT_EQ(line.Lengths().back(), 0);
    EXPECT_EQ(line.LengthsTime().back(), 0);
    EXPECT_FLOAT_EQ(line.LengthsTime()[398], 398.0f / 400);
    EXPECT_EQ(line.TotalLength(), line.Lengths()[398]);
    // Between the last two samples that were measured.
    const float lastStep = (line.Lengths()[397] + line.Lengths()[398]) / 2;
    EXPECT_NEAR(line.GetPositionAtDistance(lastStep).x, lastStep, 0.001);
}

TEST_F(Path, TheLanesAreLongEnoughAndTheCoopOnesJoinInTime) {
    std::vector<BezierSpline*> lanes;
    for (int lane = 0; lane < field::kLaneCount; ++lane) {
        lanes.push_back(&Make(field::LaneCurve(lane)));
        EXPECT_NEAR(lanes.back()->TotalLength(), 12, 0.5) << lane;
        // A mob has arrived from the last half percent on, and the server counts on this much of a walk.
        EXPECT_GE(lanes.back()->TotalLength() * 0.995f - kPortalStartPoint, wave_pace::kShortestWalk) << lane;
    }
    // Slightly past the join, the two lanes must be practically one.
    const float joined = field::kLaneJoinDistance + 0.2f;
    EXPECT_LT(Distance(lanes[2]->GetPositionAtDistance(joined), lanes[3]->GetPositionAtDistance(joined)),
              0.05);
}

TEST_F(Path, AWalkerHasArrivedFromTheLastHalfPercentOn) {
    auto& walker = Object::Create("Walker").Add<SplineWalker>();
    // Handles at even thirds of a straight line make 9 units of steady walk, so 2 seconds at speed
    // 2 reach 4.
    walker.spline = Make({{0, 0}, {0, 3}, {0, 6}, {0, 9}});
    walker.speed = 2;
    Seconds(2);
    EXPECT_NEAR(walker.Owner().WorldPosition().y, 4, 0.1);
    for (const auto& [share, progress] : {std::pair(0.994f, 99), {0.996f, 100}}) {
        walker.currentDistance = walker.spline->TotalLength() * share;
        // Called directly so that progress follows the new distance without a step of time, which
        // would move the walker on.
        walker.ExecutePositioning();
        EXPECT_EQ(walker.progress, progress);
    }
}

TEST_F(Path, EditsKeepJointsSmoothAndLoopsClosed) {
    BezierSpline& path = Make({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    path.AddCurveUpY();
    EXPECT_NEAR(path.TotalLength(), 60, 0.3);
    path.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    path.SetControlPoint(2, {26, -3});
    // The joint is at (30, 0), so the handle at (26, -3) is mirrored to (34, 3).
    EXPECT_EQ(path.GetControlPoint(4), (Vec2{34, 3}));
    path.SetLoop(true);
    path.SetControlPoint(0, {1, 1});
    // Moving the start by (1, 1) takes its handle along from (10, 0), and on a loop the last point
    // goes with it.
    EXPECT_EQ(path.GetControlPoint(1), (Vec2{11, 1}));
    EXPECT_EQ(path.GetControlPoint(6), (Vec2{1, 1}));
    path.RemoveCurve();
    // The last remaining curve cannot be removed.
    path.RemoveCurve();
    EXPECT_EQ(path.CurveCount(), 1);
}

}  // namespace
}  // namespace pipfort
