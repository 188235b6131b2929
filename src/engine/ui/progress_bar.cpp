/*
 * Keeps a value within its bounds and passes it to the view. Direct sets, animation steps and the
 * slider's drags all end in Apply, which tells the target actions and then the listeners.
 */
#include "engine/ui/progress_bar.h"

namespace pipfort {

ProgressBar::ProgressBar(Object& owner)
    : Widget(owner),
      _min(Read<float>("minimum")),
      _max(Read<float>("maximum")),
      _value(Read<float>("value")) {}

void ProgressBar::SetMax(float max) {
    _max = max;
    Owner().Set("maximum", max);
    if (_value > max) Apply(max);
}

float ProgressBar::Progress() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0;
}

void ProgressBar::SetValue(float value) {
    _animation.Kill();
    Apply(value);
}

void ProgressBar::AnimateValue(float value, float seconds) {
    _animation.Kill();
    _animation = Tween::Value(_value, value, seconds, [this](float step) { Apply(step); }).OwnedBy(this);
}

void ProgressBar::Apply(float value) {
    // The inner max keeps the clamp's bounds in order when the maximum is below the minimum.
    const float previous = std::exchange(_value, std::clamp(value, _min, std::max(_min, _max)));
    Owner().Set("value", _value);
    // Walks a copy, so that an action may change the list.
    for (const TargetAction& target : std::vector(targetActions)) {
        if (target.action) target.action(_value >= target.triggerValue);
    }
    if (_value != previous) changed.Raise(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const float width = Owner().Size().x;
    if (!Read<bool>("interactable") || width <= 0) return;
    // Local x counts from the middle: at width 200, x 50 gives 0.75 of the range.
    SetValue(Lerp(Min(), Max(), Owner().FromCanvas(event.position).x / width + 0.5f));
}

}  // namespace pipfort
