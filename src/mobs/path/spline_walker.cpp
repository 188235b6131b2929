/*
 * Places an object on its spline once a frame from a distance: a walker advances that distance by
 * its speed, while a pinned object moves only when the distance has been changed from outside.
 */
#include "mobs/path/spline_walker.h"

#include "engine/base/numbers.h"
#include "engine/runtime/time.h"

namespace pipfort {
namespace {

constexpr float kSmallestMove = 0.1f;

}  // namespace

void SplineWalker::ExecutePositioning() {
    const BezierSpline* path = spline.Get();
    if (!path) return;
    progress = static_cast<float>(RoundToInt(currentDistance / path->TotalLength() * 100));
    const Vec2 position = path->GetPositionAtDistance(currentDistance, reverse);
    Owner().SetWorldPosition(position);
    currentDistance += speed * Time::Delta();
    if (lookForward)
        Owner().SetRotation((path->GetPositionAtDistance(currentDistance, reverse) - position).Angle());
}

void SplinePosition::ExecutePositioning() {
    // Compared with the distance last placed, not last seen, so small changes add up until they
    // reach the threshold.
    if (!spline || std::abs(_lastDistance - currentDistance) < kSmallestMove) return;
    _lastDistance = currentDistance;
    Owner().SetWorldPosition(spline->GetPositionAtDistance(currentDistance, reverse));
    // It has no step to look along.
    if (lookForward) Owner().SetRotation(0);
}

}  // namespace pipfort
