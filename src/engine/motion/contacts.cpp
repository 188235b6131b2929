#include "engine/motion/contacts.h"

#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

template <class T>
std::vector<Ref<T>> listed;

struct PlacedBody {
    Ref<Collider> body;
    Vec2 center;
    float radius;
};

bool IsOn(const Collider* collider) {
    return collider && collider->IsActiveAndEnabled();
}

bool Holds(const std::vector<Ref<Collider>>& colliders, const Collider& collider) {
    return std::ranges::find(colliders, collider.Life(), &Ref<Collider>::Life) != colliders.end();
}

// Hundreds of contacts stay every frame, and few colliders listen to that.
void Tell(Event<Collider&> Collider::*notice, Collider& listener, Collider& other) {
    if (listener.IsAlive() && !(listener.*notice).IsEmpty())
        RunHook(listener, "contact", [&] { (listener.*notice).Raise(other); });
}

void FindOverlapping(const Trigger& trigger, const std::vector<PlacedBody>& bodies,
                     std::vector<Ref<Collider>>& found) {
    const Shape& shape = trigger.shape;
    const Vec2 center = trigger.Owner().WorldPosition();
    const Vec2 along = Vec2{1, 0}.Rotated(trigger.Owner().Rotation());
    const Vec2 across{-along.y, along.x};
    for (const PlacedBody& placed : bodies) {
        const Vec2 offset = placed.center - center;
        const Vec2 outside{std::max(std::abs(Dot(offset, along)) - shape.halfSize.x, 0.0f),
                           std::max(std::abs(Dot(offset, across)) - shape.halfSize.y, 0.0f)};
        const float reach = shape.radius + placed.radius;
        if (outside.SquaredLength() <= reach * reach) found.push_back(placed.body);
    }
}

}  // namespace

void Collider::OnDisable() {
    while (!_touching.empty()) {
        if (Collider* other = _touching.front().Get()) {
            Contacts::Separate(*this, *other);
        } else {
            _touching.erase(_touching.begin());
        }
    }
}

void Body::OnEnable() {
    Contacts::Enlist(*this);
}

void Trigger::OnEnable() {
    Contacts::Enlist(*this);
}

std::vector<Ref<Body>> Contacts::OverlapCircle(Vec2 center, float radius) {
    std::vector<Ref<Body>> found;
    for (const Ref<Body>& body : listed<Body>) {
        if (!IsOn(body.Get())) continue;
        const float reach = radius + body->radius;
        if ((body->Owner().WorldPosition() - center).SquaredLength() <= reach * reach) found.push_back(body);
    }
    return found;
}

template <class T>
void Contacts::Enlist(T& collider) {
    if (!std::exchange(collider._listed, true)) listed<T>.emplace_back(collider);
}

template <class T>
void Contacts::Prune() {
    std::erase_if(listed<T>, [](const Ref<T>& collider) {
        if (collider) collider->_listed = collider->IsActiveAndEnabled();
        return !collider || !collider->_listed;
    });
}

void Contacts::Update() {
    Prune<Body>();
    Prune<Trigger>();
    if (listed<Trigger>.empty()) return;

    std::vector<PlacedBody> bodies;
    bodies.reserve(listed<Body>.size());
    for (const Ref<Body>& body : listed<Body>)
        bodies.push_back({body, body->Owner().WorldPosition(), body->radius});

    std::vector<Ref<Collider>> overlapping;
    for (std::size_t i = 0, count = listed<Trigger>.size(); i < count; ++i) {
        Trigger* trigger = listed<Trigger>[i].Get();
        if (!IsOn(trigger)) continue;
        overlapping.clear();
        FindOverlapping(*trigger, bodies, overlapping);
        Reconcile(*trigger, overlapping);
    }
}

// Any notice may disable or destroy either party, or a third.
void Contacts::Reconcile(Trigger& trigger, const std::vector<Ref<Collider>>& overlapping) {
    for (const Ref<Collider>& body : std::vector(trigger._touching)) {
        if (body && !Holds(overlapping, *body) && Holds(trigger._touching, *body)) Separate(trigger, *body);
    }
    for (const Ref<Collider>& handle : overlapping) {
        Collider* body = handle.Get();
        if (!IsOn(&trigger) || !IsOn(body)) continue;
        const bool stays = Holds(body->_touching, trigger);
        if (!stays) {
            trigger._touching.emplace_back(body);
            body->_touching.emplace_back(&trigger);
        }
        const auto notice = stays ? &Collider::stayed : &Collider::entered;
        Tell(notice, trigger, *body);
        if (Holds(body->_touching, trigger)) Tell(notice, *body, trigger);
    }
}

void Contacts::Separate(Collider& a, Collider& b) {
    std::erase(a._touching, Ref(b));
    std::erase(b._touching, Ref(a));
    Tell(&Collider::exited, a, b);
    Tell(&Collider::exited, b, a);
}

}  // namespace pipfort
