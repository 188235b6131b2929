/*
 * Gives each lane a spline and a marker pinned to its start, and keeps the newest set in a static
 * handle through which Path finds a side's spline.
 */
#include "mobs/slot_lanes.h"

#include <fmt/format.h>

#include "battle/game_controller.h"

namespace pipfort {
namespace {

// Just enough for SplinePosition, which compares it with an initial 0, to place the marker on its
// first update.
constexpr float kStartDistance = 0.1f;

Ref<SlotLanes>& Current() {
    static Ref<SlotLanes> current;
    return current;
}

}  // namespace

SlotLanes::SlotLanes(Object& owner) : Component(owner) {
    Current() = this;
    for (int lane = 0; lane < field::kLaneCount; ++lane) {
        auto& marker = Object::Create(fmt::format("Lane{}", lane), &owner).Add<SplinePosition>();
        marker.spline = owner.Add<BezierSpline>(field::LaneCurve(lane));
        marker.currentDistance = kStartDistance;
        GridPositions[lane] = marker;
    }
}

Ref<SlotLanes> SlotLanes::Instance() {
    return Current();
}

const BezierSpline& SlotLanes::Path(bool isPlayer) {
    return *Current()->GridPositions[field::LaneIndex(GameController::GameMode(), isPlayer)]->spline;
}

}  // namespace pipfort
