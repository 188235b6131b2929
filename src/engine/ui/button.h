// A button (ButtonWidget.qml). A click runs the action, then the listeners, then the template's own
// behaviour: its `clicked` signal and `closesPopup`.
#pragma once

#include <functional>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace pipfort {

// What buttons and toggles share. One that is not interactable still catches the pointer.
class Selectable : public Widget, public IPressHandler, public IClickHandler {
public:
    using Widget::Widget;

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { Owner().Set("interactable", interactable); }

protected:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override;

private:
    void ShowPressed(bool pressed);

    bool _pressed = false;
};

class Button : public Selectable {
public:
    using Action = std::function<void()>;
    using Selectable::Selectable;

    // Each replaces the earlier action of its kind. A member function is not called once its owner is dead.
    void SetAction(Action action) { _action = std::move(action); }
    void SetLongPressAction(Action action) { _longPressAction = std::move(action); }
    void SetPointerDownAction(Action action) { _pointerDownAction = std::move(action); }
    void SetPointerUpAction(Action action) { _pointerUpAction = std::move(action); }
    template <class T, class Method>
    void SetAction(T* owner, Method method) {
        SetAction(Bind(owner, method));
    }
    template <class T, class Method>
    void SetLongPressAction(T* owner, Method method) {
        SetLongPressAction(Bind(owner, method));
    }
    template <class T, class Method>
    void SetPointerDownAction(T* owner, Method method) {
        SetPointerDownAction(Bind(owner, method));
    }
    template <class T, class Method>
    void SetPointerUpAction(T* owner, Method method) {
        SetPointerUpAction(Bind(owner, method));
    }

    // What a tap does.
    void Click();

    Event<> clicked;

private:
    template <class T, class Method>
    static Action Bind(T* owner, Method method) {
        return owner->WhileAlive([owner, method] { (owner->*method)(); });
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool OnLongPress(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Action _action;
    Action _longPressAction;
    Action _pointerDownAction;
    Action _pointerUpAction;
};

}  // namespace pipfort
