// Trigger contacts between round bodies (mobs) and areas (zones, beams, orbs). Sizes are in world units; a
// collider follows its object's position and own rotation, but not its scale.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

// A box grown by a radius, which covers all three shapes.
struct Shape {
    Vec2 halfSize;
    float radius = 0;

    static Shape Circle(float radius) { return {{}, radius}; }
    // Lies along the x axis; `length` includes both caps.
    static Shape Capsule(float length, float radius) {
        return {{std::max(length / 2 - radius, 0.0f), 0}, radius};
    }
    static Shape Box(Vec2 size) { return {size / 2, 0}; }
};

// Both parties hear each notice, with the other as its argument. `stayed` comes every frame after the one of
// `entered`; `exited` also comes, at once, when either party is disabled or destroyed.
class Collider : public Component {
public:
    using Component::Component;

    Event<Collider&> entered;
    Event<Collider&> stayed;
    Event<Collider&> exited;

    // Everything that touches this collider now, oldest contact first.
    const std::vector<Ref<Collider>>& Touching() const { return _touching; }

protected:
    void OnDisable() override;

private:
    friend class Contacts;

    std::vector<Ref<Collider>> _touching;
    bool _listed = false;
};

class Body final : public Collider {
public:
    Body(Object& owner, float radius) : Collider(owner), radius(radius) {}

    float radius;

private:
    void OnEnable() override;
};

class Trigger final : public Collider {
public:
    Trigger(Object& owner, Shape shape) : Collider(owner), shape(shape) {}

    Shape shape;

private:
    void OnEnable() override;
};

class Contacts {
public:
    // The enabled bodies that touch a circle, in a stable order.
    static std::vector<Ref<Body>> OverlapCircle(Vec2 center, float radius);

private:
    friend class Body;
    friend class Collider;
    friend class Engine;
    friend class Trigger;

    template <class T>
    static void Enlist(T& collider);
    template <class T>
    static void Prune();
    static void Update();
    static void Reconcile(Trigger& trigger, const std::vector<Ref<Collider>>& overlapping);
    static void Separate(Collider& a, Collider& b);
};

}  // namespace pipfort
