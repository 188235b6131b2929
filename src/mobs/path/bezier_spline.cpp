#include "mobs/path/bezier_spline.h"

#include <span>

#include "engine/base/log.h"
#include "mobs/path/bezier.h"

namespace pipfort {
namespace {

constexpr int kSamplesPerPoint = 100;
constexpr float kNormalProbe = 0.02f;
// The middle of a lane, where it turns back.
constexpr float kNormalFlipDistance = 6;

}  // namespace

BezierSpline::BezierSpline(Object& owner, std::vector<Vec2> points)
    : Component(owner), _points(std::move(points)) {
    ComputeModes();
    ComputeLengths();
}

BezierSpline::Curve BezierSpline::CurveAt(float t) const {
    const float along = Clamp01(t) * static_cast<float>(CurveCount());
    const int curve = std::min(static_cast<int>(along), CurveCount() - 1);
    return {&_points[3 * static_cast<std::size_t>(curve)], along - static_cast<float>(curve)};
}

Vec2 BezierSpline::GetPoint(float t) const {
    const auto [p, within] = CurveAt(t);
    return Bezier::GetPoint(p[0], p[1], p[2], p[3], within);
}

Vec2 BezierSpline::GetVelocity(float t) const {
    const auto [p, within] = CurveAt(t);
    return Bezier::GetFirstDerivative(p[0], p[1], p[2], p[3], within);
}

// The samples stop two short of t = 1, so the measured path ends a hair before the last point. The table's
// last entry is never filled and stays 0.
void BezierSpline::ComputeLengths() {
    if (_points.empty()) return Log::Error("There is no points (ComputeLengths)");
    const int samples = ControlPointCount() * kSamplesPerPoint;
    _lengths.assign(samples, 0);
    _lengthsTime.assign(samples, 0);
    _totalLength = 0;
    Vec2 previous = GetPoint(0);
    for (int i = 0; i < samples - 1; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const Vec2 point = GetPoint(t);
        _totalLength += Distance(point, std::exchange(previous, point));
        _lengths[i] = _totalLength;
        _lengthsTime[i] = t;
    }
}

Vec2 BezierSpline::GetPositionAtDistance(float distance, bool reverse) const {
    if (reverse) distance = _totalLength - distance;
    if (distance != _totalLength) distance -= std::floor(distance / _totalLength) * _totalLength;
    if (distance >= _totalLength) return _points.back();
    if (!(distance > 0)) return _points.front();

    // The filled entries only: the empty last one would break their order.
    const auto filled = std::span(_lengths).first(_lengths.size() - 1);
    const auto next = std::ranges::lower_bound(filled, distance) - filled.begin();
    const float share = (distance - _lengths[next - 1]) / (_lengths[next] - _lengths[next - 1]);
    return GetPoint(Lerp(_lengthsTime[next - 1], _lengthsTime[next], share));
}

float BezierSpline::GetNormalAtDistance(float distance, bool isPlayer, bool reverse) const {
    const Vec2 back = GetPositionAtDistance(distance - kNormalProbe, reverse) -
                      GetPositionAtDistance(distance + kNormalProbe, reverse);
    // The normal is as far from upright as `back` is from the x axis.
    const float angle = std::abs(back.Angle());
    const bool flips = isPlayer ? distance < kNormalFlipDistance : distance > kNormalFlipDistance;
    return flips ? -angle : angle;
}

}  // namespace pipfort
