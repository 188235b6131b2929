// Points and tangents of quadratic and cubic Bézier curves.
#pragma once

#include "engine/base/geometry.h"

namespace pipfort {

struct Bezier {
    // Outside 0 to 1, `t` is clamped, so the curve is never extended past its end points.
    static Vec2 GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    }
    static Vec2 GetFirstDerivative(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
        return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t);
    }

    static Vec2 GetPoint(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        // The four weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
        return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
    }
    // Not of unit length: at t = 0 it is 3 * (p1 - p0), so zero where the handle lies on its end
    // point.
    static Vec2 GetFirstDerivative(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
        t = Clamp01(t);
        const float u = 1 - t;
        return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * u * t) + (p3 - p2) * (3 * t * t);
    }
};

}  // namespace pipfort
