// A path: a chain of cubic Bézier curves in world units, with a table that turns a distance walked along it
// into a point.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

// How the two handles around a joint relate: not at all, in line, or in line and equally long.
enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class BezierSpline final : public Component {
public:
    // The first point, then two handles and an end point for each curve.
    BezierSpline(Object& owner, std::vector<Vec2> points);

    float TotalLength() const { return _totalLength; }
    // The arc-length table, 100 samples for each control point: the length walked up to each sample, and
    // the sample's `t`.
    const std::vector<float>& Lengths() const { return _lengths; }
    const std::vector<float>& LengthsTime() const { return _lengthsTime; }
    // A distance beyond either end wraps around. With `reverse` it is measured from the end.
    Vec2 GetPositionAtDistance(float distance, bool reverse = false) const;
    // The turn, in degrees, that lays an upright thing across the path.
    float GetNormalAtDistance(float distance, bool isPlayer, bool reverse = false) const;

    // `t` runs from 0 to 1 over the whole path, but not at an even pace.
    Vec2 GetPoint(float t) const;
    Vec2 GetVelocity(float t) const;
    Vec2 GetDirection(float t) const { return GetVelocity(t).Normalized(); }

    int ControlPointCount() const { return static_cast<int>(_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }

    // --- Editing

    Vec2 GetControlPoint(int index) const { return _points.at(index); }
    // A joint takes its handles along.
    void SetControlPoint(int index, Vec2 point);
    BezierControlPointMode GetControlPointMode(int index) const { return _modes.at(JointOf(index)); }
    void SetControlPointMode(int index, BezierControlPointMode mode);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);

    // Appends a straight curve whose points lie `offset` apart.
    void AddCurve(Vec2 offset);
    void AddCurveRightX() { AddCurve({kEditStep, 0}); }
    void AddCurveLeftX() { AddCurve({-kEditStep, 0}); }
    void AddCurveUpY() { AddCurve({0, kEditStep}); }
    void AddCurveDownY() { AddCurve({0, -kEditStep}); }
    // The last curve stays.
    void RemoveCurve();
    void Reset();

private:
    static constexpr float kEditStep = 10;

    struct Curve {
        const Vec2* points;
        float t;
    };

    static int JointOf(int index) { return (index + 1) / 3; }
    Curve CurveAt(float t) const;
    void ComputeLengths();
    void ComputeModes();
    void EnforceMode(int index);
    void SettleEnd();

    std::vector<Vec2> _points;
    std::vector<BezierControlPointMode> _modes;
    // The length walked at each sample, and the sample's `t`.
    std::vector<float> _lengths;
    std::vector<float> _lengthsTime;
    float _totalLength = 0;
    bool _loop = false;
};

}  // namespace pipfort
