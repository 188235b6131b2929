// Lets the finger carry a die. Whatever the drop does, the die ends up in the slot that it then belongs to.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace pipfort {

class Dice;

class DragItem final : public Component, public IPressHandler, public IDragHandler {
public:
    explicit DragItem(Object& owner);

    // Switching it off in mid-drag puts the die back.
    void SetDraggable(bool isDraggable);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override;

    void Release();
    void PutBack();

    Ref<Dice> _dice;
    bool _isPressed = false;
    bool _isDragging = false;
};

}  // namespace pipfort
