// A switch (ToggleWidget.qml), and a group in which at most one is on (ToggleGroupWidget.qml).
#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace pipfort {

class ToggleGroup;

class Toggle : public Selectable {
public:
    // Joins the nearest group above it.
    explicit Toggle(Object& owner);

    bool IsOn() const { return _on; }
    // The group's other toggle is switched off, and notifies, first.
    void SetOn(bool on) { Switch(on, true); }
    // Neither this toggle nor the group's others notify.
    void SetOnSilently(bool on) { Switch(on, false); }
    void SetGroup(const Ref<ToggleGroup>& group);

    // Only when the value has changed.
    Event<bool> changed;
    // After every tap, also one that changes nothing.
    Event<> tapped;

private:
    friend class ToggleGroup;

    void Switch(bool on, bool notify);
    void OnPointerClick(const PointerEvent& event) override;

    Ref<ToggleGroup> _group;
    bool _on;
};

// Any object can carry one: Find<ToggleGroup>("Cells").
class ToggleGroup : public Widget {
public:
    explicit ToggleGroup(Object& owner);

    // Null when all are off.
    Toggle* ActiveToggle() const;

    // Whether a tap on the toggle that is on switches it off. Code always can.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace pipfort
