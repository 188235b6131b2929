#include "engine/motion/contacts.h"

#include <cmath>

#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

template <class T>
std::vector<Ref<T>> listed;

constexpr float kRoundingShare = 1e-5f;

struct PlacedBody {
    Ref<Collider> body;
    Vec2 center;
    float radius;
    // Its place in the list.
    std::size_t listed;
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

// Bodies in the order of their centres along x, to find those near a trigger at once.
struct Bodies {
    std::vector<PlacedBody> placed;
    std::vector<float> xs;
    float largestRadius = 0;
};

Bodies Place(const std::vector<Ref<Body>>& bodies) {
    Bodies result;
    result.placed.reserve(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        const Body& body = *bodies[i];
        const Vec2 center = body.Owner().WorldPosition();
        // Nothing overlaps a body that is nowhere.
        if (!std::isfinite(center.x) || !std::isfinite(center.y)) continue;
        result.placed.push_back({bodies[i], center, body.radius, i});
        result.largestRadius = std::max(result.largestRadius, body.radius);
    }
    std::ranges::sort(result.placed, {}, [](const PlacedBody& placed) { return placed.center.x; });
    result.xs.reserve(result.placed.size());
    for (const PlacedBody& placed : result.placed) result.xs.push_back(placed.center.x);
    return result;
}

// `near` is room to work in.
void FindOverlapping(const Trigger& trigger, const Bodies& bodies, std::vector<const PlacedBody*>& near,
                     std::vector<Ref<Collider>>& found) {
    near.clear();
    found.clear();
    const Shape& shape = trigger.shape;
    const Vec2 center = trigger.Owner().WorldPosition();
    const Vec2 along = Vec2{1, 0}.Rotated(trigger.Owner().Rotation());
    const Vec2 across{-along.y, along.x};
    // How far along x and y the trigger reaches, turned as it is, with room for rounding: the test below
    // decides.
    const float reachX = std::abs(along.x) * shape.halfSize.x + std::abs(across.x) * shape.halfSize.y +
                         shape.radius + bodies.largestRadius;
    const float reachY = std::abs(along.y) * shape.halfSize.x + std::abs(across.y) * shape.halfSize.y +
                         shape.radius + bodies.largestRadius;
    const float extentX = reachX * (1 + kRoundingShare) + kRoundingShare;
    // A lane runs up the board as well as across it, so the band along x holds much that is far along y.
    const float extentY = reachY * (1 + kRoundingShare) + kRoundingShare;
    const auto first = std::ranges::lower_bound(bodies.xs, center.x - extentX) - bodies.xs.begin();
    const auto last = std::ranges::upper_bound(bodies.xs, center.x + extentX) - bodies.xs.begin();
    for (auto i = first; i < last; ++i) {
        const PlacedBody& placed = bodies.placed[i];
        const Vec2 offset = placed.center - center;
        if (std::abs(offset.y) > extentY) continue;
        const Vec2 outside{std::max(std::abs(Dot(offset, along)) - shape.halfSize.x, 0.0f),
                           std::max(std::abs(Dot(offset, across)) - shape.halfSize.y, 0.0f)};
        const float reach = shape.radius + placed.radius;
        if (outside.SquaredLength() <= reach * reach) near.push_back(&placed);
    }
    // Back in the order of the list.
    std::ranges::sort(near, {}, &PlacedBody::listed);
    for (const PlacedBody* placed : near) found.push_back(placed->body);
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

    const Bodies bodies = Place(listed<Body>);
    std::vector<const PlacedBody*> near;
    std::vector<Ref<Collider>> overlapping;
    for (std::size_t i = 0, count = listed<Trigger>.size(); i < count; ++i) {
        Trigger* trigger = listed<Trigger>[i].Get();
        if (!IsOn(trigger)) continue;
        FindOverlapping(*trigger, bodies, near, overlapping);
        Reconcile(*trigger, overlapping);
    }
}

// Any notice may disable or destroy either party, or a third. The two lists of a contact hold each other, so
// the trigger's own, which is at hand, answers for both.
void Contacts::Reconcile(Trigger& trigger, const std::vector<Ref<Collider>>& overlapping) {
    const auto overlaps = [&](const Ref<Collider>& body) { return !body || Holds(overlapping, *body); };
    if (!std::ranges::all_of(trigger._touching, overlaps)) {
        for (const Ref<Collider>& body : std::vector(trigger._touching)) {
            if (body && !overlaps(body) && Holds(trigger._touching, *body)) Separate(trigger, *body);
        }
    }
    for (const Ref<Collider>& handle : overlapping) {
        Collider* body = handle.Get();
        if (!IsOn(&trigger) || !IsOn(body)) continue;
        const bool stays = Holds(trigger._touching, *body);
        if (!stays) {
            trigger._touching.emplace_back(body);
            body->_touching.emplace_back(&trigger);
        }
        const auto notice = stays ? &Collider::stayed : &Collider::entered;
        Tell(notice, trigger, *body);
        if (Holds(trigger._touching, *body)) Tell(notice, *body, trigger);
    }
}

void Contacts::Separate(Collider& a, Collider& b) {
    std::erase(a._touching, Ref(b));
    std::erase(b._touching, Ref(a));
    Tell(&Collider::exited, a, b);
    Tell(&Collider::exited, b, a);
}

}  // namespace pipfort
