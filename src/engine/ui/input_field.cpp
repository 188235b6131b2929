/*
 * Turns the template's cues into events and a click into a caret position.
 */
#include "engine/ui/input_field.h"

namespace pipfort {

InputField::InputField(Object& owner) : Widget(owner) {
    owner.cue.Subscribe(this, [this](const std::string& name) {
        if (name == "edited") edited.Raise(GetText());
        if (name == "submitted") submitted.Raise(GetText());
    });
}

void InputField::OnPointerClick(const PointerEvent& event) {
    // Shifts x from the centre to the left edge: -30 in a field 200 wide becomes 70.
    Owner().Call("activateAt", {Owner().FromCanvas(event.position).x + Owner().Size().x / 2});
}

void InputField::OnDisable() {
    Deactivate();
}

}  // namespace pipfort
