/*
 * Switches toggles and keeps at most one of a group on. Both sides of the membership, the toggle's
 * group and the group's list, change together in SetGroup.
 */
#include "engine/ui/toggle.h"

namespace pipfort {

Toggle::Toggle(Object& owner) : Selectable(owner), _on(Read<bool>("isOn")) {
    SetGroup(owner.GetInParents<ToggleGroup>());
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (_group) std::erase(_group->_toggles, Ref<Toggle>(this));
    _group = group;
    if (!_group) return;
    // The toggle already on in the group wins; the newcomer goes off without notifying.
    if (_on && _group->ActiveToggle()) SetOnSilently(false);
    std::erase(_group->_toggles, nullptr);
    _group->_toggles.emplace_back(this);
}

void Toggle::Switch(bool on, bool notify) {
    if (_on == on) return;
    // Looked up before this toggle turns on, or the search could find this one instead.
    Toggle* previous = on && _group ? _group->ActiveToggle() : nullptr;
    _on = on;
    Owner().Set("isOn", on);
    if (previous) previous->Switch(false, notify);
    // The other toggle's listeners may have destroyed this one or switched it back.
    if (notify && IsAlive() && _on == on) changed.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const bool mustStayOn = _on && _group && !_group->allowSwitchOff;
    if (!IsInteractable()) return;
    if (!mustStayOn) SetOn(!_on);
    tapped.Raise();
}

ToggleGroup::ToggleGroup(Object& owner) : Widget(owner) {
    // On an object of another kind the default stays, so a tap cannot switch the active toggle
    // off.
    if (DeclaredKind(owner) == "ToggleGroup") allowSwitchOff = Read<bool>("allowSwitchOff");
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& toggle : _toggles) {
        if (toggle && toggle->IsOn()) return toggle.Get();
    }
    return nullptr;
}

}  // namespace pipfort
