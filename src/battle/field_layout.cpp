#include "battle/field_layout.h"

namespace pipfort::field {
namespace {

constexpr float kBoardDistance = 400;
constexpr float kBoardPadding = 14;
// Far enough in from the screen's edge that a boss on the outer stretch shows whole.
constexpr float kLaneSide = 465;
constexpr float kLaneInner = 88;
constexpr float kLaneOuter = 690;
constexpr float kCornerCut = 36;
// Where the handles of a cubic curve lie, between its ends and the corner, to make a quarter circle.
constexpr float kArcHandle = 0.5523f;

constexpr Vec2 kCenter{0, kMidline};

// `side` is -1 for the lower half of the field and 1 for the upper.
std::vector<Vec2> DuelLane(float side) {
    return {{side * kLaneSide, side * kLaneOuter},
            {side * kLaneSide, side * kLaneInner},
            {-side * kLaneSide, side * kLaneInner},
            {-side * kLaneSide, side * kLaneOuter}};
}

std::vector<Vec2> CoopLane(float side) {
    // Where the lane turns in towards the join, at the same distance from the start whatever the lane's side.
    constexpr float kBendX = -kLaneSide + 184;
    // Lower as the lane comes in, to keep its length.
    constexpr float kEndY = -1080 + kLaneSide;
    return {{-kLaneSide, side * kLaneOuter},
            {-kLaneSide, side * kLaneInner},
            {kBendX, side * kLaneInner},
            {kBendX + kLaneInner, 0},
            {kLaneSide, 0},
            {kLaneSide, kEndY}};
}

void AppendLine(std::vector<Vec2>& curve, Vec2 to) {
    const Vec2 from = curve.back();
    curve.insert(curve.end(), {Lerp(from, to, 1.0f / 3), Lerp(from, to, 2.0f / 3), to});
}

}  // namespace

Vec2 BoardCenter(bool isPlayer) {
    return kCenter + Vec2{0, isPlayer ? -kBoardDistance : kBoardDistance};
}

Vec2 BoardSize() {
    return {kColumns * kSlotPitch + 2 * kBoardPadding, kRows * kSlotPitch + 2 * kBoardPadding};
}

Vec2 SlotOffset(int index, bool isPlayer) {
    const int column = index % kColumns - kColumns / 2;
    const int row = kRows / 2 - index / kColumns;
    const Vec2 offset = Vec2{static_cast<float>(column), static_cast<float>(row)} * kSlotPitch;
    return isPlayer ? offset : -offset;
}

std::vector<Vec2> LaneCorners(int lane) {
    const float side = lane % 2 == 0 ? -1 : 1;
    std::vector<Vec2> corners = lane < LaneIndex(GameMode::PvE, true) ? DuelLane(side) : CoopLane(side);
    for (Vec2& corner : corners) corner += kCenter;
    return corners;
}

std::vector<Vec2> LaneCurve(int lane) {
    const std::vector<Vec2> corners = LaneCorners(lane);
    std::vector<Vec2> curve{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec2 in = MoveTowards(corners[i], corners[i - 1], kCornerCut);
        const Vec2 out = MoveTowards(corners[i], corners[i + 1], kCornerCut);
        AppendLine(curve, in);
        curve.insert(curve.end(), {Lerp(in, corners[i], kArcHandle), Lerp(out, corners[i], kArcHandle), out});
    }
    AppendLine(curve, corners.back());
    for (Vec2& point : curve) point = point / kCanvasUnitsPerWorldUnit;
    return curve;
}

}  // namespace pipfort::field
