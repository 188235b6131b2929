// Objects that are placed by a distance along a path: one that walks it, and one that is pinned to it.
#pragma once

#include "mobs/path/bezier_spline.h"

namespace pipfort {

class SplineWalker final : public Component {
public:
    using Component::Component;

    // Places the object and then takes one frame's step, so `progress` lags a frame behind the distance.
    void ExecutePositioning();

    Ref<BezierSpline> spline;
    bool lookForward = false;
    bool reverse = false;
    // In whole percent of the path.
    float progress = 0;
    float currentDistance = 0;
    // World units a second.
    float speed = 0;

private:
    void Update() override { ExecutePositioning(); }
};

class SplinePosition final : public Component {
public:
    using Component::Component;

    // A very small change of the distance leaves the object where it is.
    void ExecutePositioning();

    Ref<BezierSpline> spline;
    bool lookForward = false;
    bool reverse = false;
    float currentDistance = 0;

private:
    void Update() override { ExecutePositioning(); }

    float _lastDistance = 0;
};

}  // namespace pipfort
