// What a component implements to hear the finger. An object with such a component catches the pointer over
// its rectangle; so do the interactive widgets and InputBlocker.qml, and nothing else does. Each kind of
// event goes to the nearest object, from the one hit upwards, that has an enabled handler of that kind.
#pragma once

#include "engine/base/event.h"
#include "engine/base/geometry.h"
#include "engine/scene/object.h"

namespace pipfort {

// Positions are on the canvas, as those of Object::Position.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the previous event; when a drag begins, since the press.
    Vec2 delta;
    // The object whose IDragHandler has this drag, once it has begun.
    Ref<Object> dragged;
};

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    // On release, wherever that is, or as soon as a drag of another object takes the press over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    // After half a second without a drag. True uses the press up, so that no click follows.
    virtual bool OnLongPress(const PointerEvent& /*event*/) { return false; }

protected:
    ~IPressHandler() = default;
};

class IClickHandler {
public:
    // Pressed and released over the same object, without a drag between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IClickHandler() = default;
};

class IDragHandler {
public:
    // At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IDropHandler {
public:
    // A release runs: pointer up, the drop on what lies under the pointer, drag end.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~IDropHandler() = default;
};

// Subscribe with an owner.
class Input {
public:
    // After the handlers of every release, even when the pressed object has died meanwhile.
    static Event<>& PointerReleased();
    // A letter or digit key, in upper case, pressed while no input field has the keyboard.
    static Event<char>& KeyPressed();
};

}  // namespace pipfort
