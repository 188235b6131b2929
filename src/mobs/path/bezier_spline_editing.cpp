// Reshaping a path. Every change leaves the handles as their modes ask, and the table up to date.
#include "mobs/path/bezier_spline.h"

namespace pipfort {

// One mode for each joint, both ends included: 4 points make 1 curve and 2 modes. Modes set
// earlier are lost.
void BezierSpline::ComputeModes() {
    _modes.assign(CurveCount() + 1, BezierControlPointMode::Free);
}

void BezierSpline::SetControlPoint(int index, Vec2 point) {
    const int last = ControlPointCount() - 1;
    // Indices divisible by 3 are joints. Their offset is taken before the point itself is
    // overwritten below, or the handles would not move.
    if (index % 3 == 0) {
        const Vec2 offset = point - _points.at(index);
        if (index > 0) _points[index - 1] += offset;
        if (index < last) _points[index + 1] += offset;
        // On a loop the two ends are one joint. With 7 points, moving point 0 also shifts handle 5
        // and puts point 6 on the same spot.
        if (_loop && (index == 0 || index == last)) {
            _points[index == 0 ? last - 1 : 1] += offset;
            _points[last - index] = point;
        }
    }
    _points.at(index) = point;
    EnforceMode(index);
    ComputeLengths();
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int joint = JointOf(index);
    _modes.at(joint) = mode;
    if (_loop && (joint == 0 || joint == CurveCount())) _modes.front() = _modes.back() = mode;
    EnforceMode(index);
    ComputeLengths();
}

// The handle on the side of `index` stays, and the one across the joint follows it.
void BezierSpline::EnforceMode(int index) {
    const int joint = JointOf(index);
    const BezierControlPointMode mode = _modes.at(joint);
    const bool isEnd = joint == 0 || joint == CurveCount();
    if (mode == BezierControlPointMode::Free || (isEnd && !_loop)) return;

    // For index 2 or 3 the joint is 1 and `middle` is 3: point 2 stays and point 4 is adjusted.
    // For index 4 it is the other way round.
    const int middle = 3 * joint;
    // The first joint of a loop has its earlier handle at the far end of the list, next to the
    // last point, and the last joint has its later handle at 1.
    const int before = joint == 0 ? ControlPointCount() - 2 : middle - 1;
    const int after = joint == CurveCount() ? 1 : middle + 1;
    const Vec2 fixed = _points[index <= middle ? before : after];
    Vec2& adjusted = _points[index <= middle ? after : before];
    Vec2 tangent = _points[middle] - fixed;
    // Aligned keeps the adjusted handle's own length; Mirrored takes over that of the fixed one.
    if (mode == BezierControlPointMode::Aligned)
        tangent = tangent.Normalized() * Distance(_points[middle], adjusted);
    adjusted = _points[middle] + tangent;
}

void BezierSpline::SetLoop(bool loop) {
    _loop = loop;
    if (!loop) return;
    _modes.back() = _modes.front();
    // Sets the first point to where it already is, which pulls the last point onto it and
    // refreshes handles and table.
    SetControlPoint(0, _points.front());
}

void BezierSpline::AddCurve(Vec2 offset) {
    for (int i = 0; i < 3; ++i) _points.push_back(_points.back() + offset);
    _modes.emplace_back();
    SettleEnd();
}

void BezierSpline::RemoveCurve() {
    if (CurveCount() < 2) return;
    _points.resize(_points.size() - 3);
    _modes.pop_back();
    SettleEnd();
}

void BezierSpline::SettleEnd() {
    // The end joint takes the mode of the joint before it, whether a curve was just added or
    // removed.
    _modes.back() = _modes[_modes.size() - 2];
    // This index is the joint where the last curve starts, for example 3 of 7 points, so that
    // curve's first handle yields to the one before the joint.
    EnforceMode(ControlPointCount() - 4);
    if (_loop) {
        _points.back() = _points.front();
        _modes.back() = _modes.front();
        EnforceMode(0);
    }
    ComputeLengths();
}

void BezierSpline::Reset() {
    _points = {{0, 0}, {kEditStep, 0}, {2 * kEditStep, 0}, {3 * kEditStep, 0}};
    ComputeModes();
    ComputeLengths();
}

}  // namespace pipfort
