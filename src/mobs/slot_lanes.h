// The four lanes of the battle scene, in the order of field::LaneIndex. A lane's marker names its path and
// the distance at which its mobs start.
#pragma once

#include <array>

#include "battle/field_layout.h"
#include "mobs/path/spline_walker.h"

namespace pipfort {

class SlotLanes final : public Component {
public:
    explicit SlotLanes(Object& owner);

    // Tests false outside the battle scene.
    static Ref<SlotLanes> Instance();
    // A side's path in the current game mode.
    static const BezierSpline& Path(bool isPlayer);

    std::array<Ref<SplinePosition>, field::kLaneCount> GridPositions;
};

}  // namespace pipfort
