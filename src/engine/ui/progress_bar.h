// A value between two bounds (ProgressWidget.qml), and the kind that the finger can move (SliderWidget.qml).
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace pipfort {

class ProgressBar : public Widget {
public:
    struct TargetAction {
        float triggerValue = 1;
        // Told after every step of the value whether it has reached the trigger value.
        std::function<void(bool reached)> action;
    };

    explicit ProgressBar(Object& owner);

    float Min() const { return _min; }
    float Max() const { return _max; }
    void SetMax(float max);

    // Kept within the bounds.
    float Value() const { return _value; }
    // 0 at the minimum, 1 at the maximum.
    float Progress() const;
    // At once; ends an animation.
    void SetValue(float value);
    void AnimateValue(float value, float seconds = 0.5f);

    std::vector<TargetAction> targetActions;
    Event<float> changed;

private:
    void Apply(float value);

    float _min;
    float _max;
    float _value;
    Tween _animation;
};

class Slider : public ProgressBar, public IPressHandler, public IDragHandler {
public:
    using ProgressBar::ProgressBar;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
};

}  // namespace pipfort
