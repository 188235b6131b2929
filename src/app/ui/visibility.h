// Small behaviours around what is in view and what catches the pointer.
#pragma once

#include <string>

#include "app/bus/subscriptions.h"
#include "engine/scene/component.h"

namespace pipfort {

// For a control to tell the bus, in a word, what it has changed.
class ValueChangeEvent : public Component {
public:
    using Component::Component;

    void OnValueChange(const std::string& type) const {
        EventController::Invoke<EventMessage::OnValueChange>(type);
    }
};

// After each change whose word contains `type`, the object is active only if it lies fully inside `screen`.
class VisibleStateObject : public Component {
public:
    VisibleStateObject(Object& owner, std::string type, Ref<Object> screen)
        : Component(owner), _type(std::move(type)), _screen(screen) {}

private:
    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void OnValueChange(const std::string& type);

    std::string _type;
    Ref<Object> _screen;
    Subscriptions _subscriptions;
};

// Lets the object catch the pointer only while it is active.
class IgnoreUiRaycastWhenInactive : public Component {
public:
    using Component::Component;

private:
    void OnEnable() override { Owner().SetBlocksInput(true); }
    void OnDisable() override { Owner().SetBlocksInput(Owner().IsActive()); }
};

}  // namespace pipfort
