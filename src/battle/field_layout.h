// Where the boards and the lanes lie. The field has a fixed size and is centred on the canvas, so a world
// position is the same on every screen.
#pragma once

#include <vector>

#include "battle/game_mode.h"
#include "engine/base/geometry.h"

namespace pipfort::field {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 3;
inline constexpr int kSlotCount = kColumns * kRows;

// In canvas units.
inline constexpr float kSlotPitch = 156;
inline constexpr float kLaneWidth = 84;
// The line between the two sides; it lies above the middle to leave room for the buttons.
inline constexpr float kMidline = 130;

// The other side's board is the player's own, turned half a circle.
Vec2 BoardCenter(bool isPlayer);
Vec2 BoardSize();
// Relative to the centre of its board.
Vec2 SlotOffset(int index, bool isPlayer);

inline constexpr int kLaneCount = 4;
// The co-op lanes are one road from this distance on, in world units.
inline constexpr float kLaneJoinDistance = 5;

constexpr int LaneIndex(GameMode mode, bool isPlayer) {
    return (mode == GameMode::PvE ? 2 : 0) + (isPlayer ? 0 : 1);
}

// The start, the corners and the end of a lane, in canvas units.
std::vector<Vec2> LaneCorners(int lane);
// The same lane with its corners rounded, in world units: the control points of a chain of cubic Bézier
// curves, three for each curve after the first point. Every lane is about 12 units long.
std::vector<Vec2> LaneCurve(int lane);

}  // namespace pipfort::field
