/*
 * Turns pointer events into a button's pressed look and its actions. Selectable tracks the look
 * and tells the template of changes; Button lets it do so first, then runs its own action.
 */
#include "engine/ui/button.h"

#include "engine/ui/popup.h"

namespace pipfort {
namespace {

// By value: an action may replace itself.
void Run(Button::Action action) {
    if (action) action();
}

}  // namespace

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    ShowPressed(IsInteractable());
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    ShowPressed(false);
}

void Selectable::OnDisable() {
    ShowPressed(false);
}

void Selectable::ShowPressed(bool pressed) {
    // Stores the new state and leaves when nothing changed, so the template is written only on a
    // change.
    if (std::exchange(_pressed, pressed) == pressed) return;
    // A button that code has put on a plain item has no pressed look.
    if (Owner().GetView()->Has("pressed")) Owner().Set("pressed", pressed);
}

bool Selectable::IsInteractable() const {
    // An item without the property counts as interactable.
    return !Owner().GetView()->Has("interactable") || Read<bool>("interactable");
}

void Button::Click() {
    if (!IsInteractable()) return;
    const bool declared = DeclaredKind(Owner()) == "Button";
    // Looked up before the action runs, because the action may destroy this button.
    const Ref<Popup> popup = declared && Read<bool>("closesPopup") ? Owner().GetInParents<Popup>() : nullptr;
    Run(_action);
    clicked.Raise();
    // The action or a listener may have ended the button, hence the check.
    if (declared && IsAlive()) Owner().Call("clicked");
    if (popup) popup->Hide();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    Run(_pointerDownAction);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Run(_pointerUpAction);
}

bool Button::OnLongPress(const PointerEvent& /*event*/) {
    if (!_longPressAction || !IsInteractable()) return false;
    Run(_longPressAction);
    return true;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

}  // namespace pipfort
