// Turns the presses, moves and releases of one finger into calls of the handlers in pointer.h.
#pragma once

#include <functional>

#include "engine/ui/pointer.h"

namespace pipfort {

class PointerRouter {
public:
    // Gives the topmost object that catches the pointer at a point of the canvas, or null.
    using HitTest = std::function<Object*(Vec2 position)>;

    explicit PointerRouter(HitTest hitTest) : _hitTest(std::move(hitTest)) {}

    // Whether the object itself has an enabled handler of any kind.
    static bool Handles(Object& object);

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    // Ends a press without a click or a drop.
    void Cancel() { Finish(nullptr); }
    void Wheel(Vec2 position, float notches);
    // Once a frame, for the long press.
    void Update();

private:
    Object* Hit(Vec2 position) const;
    void BeginDrag();
    void Finish(const Ref<Object>& under);

    HitTest _hitTest;
    PointerEvent _event;
    // The objects that have the press, that would get its click, and that would get or have its drag.
    Ref<Object> _pressed;
    Ref<Object> _clickable;
    Ref<Object> _draggable;
    double _pressTime = 0;
    bool _down = false;
    bool _dragging = false;
    bool _awaitsLongPress = false;
};

}  // namespace pipfort
