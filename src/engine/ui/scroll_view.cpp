/*
 * Moves content inside a window, by finger, wheel or code, with every move going through
 * SetContentPosition. During a drag the position follows the pointer and Update measures the
 * speed; after it, Update lets the content coast on at that speed and springs it back from beyond
 * an end. Positions are y-up: x runs from minus the hidden width to 0, y from 0 to the hidden
 * height. Content held by HoldContentAt is left alone until a drag or the wheel frees it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

// The share of its speed that coasting content keeps after a second.
constexpr float kDeceleration = 0.135f;
constexpr float kRestingSpeed = 8;
constexpr float kSpringRate = 14;
constexpr float kVelocitySmoothingRate = 20;
constexpr float kWheelStep = 160;

// Past an end the content follows the finger ever less, and never by more than the window's length.
float Resist(float overshoot, float window) {
    constexpr float kGive = 0.55f;
    if (window <= 0) return 0;
    // In a window of 400, a pull of 100 past the end shows as about 48.
    return std::copysign((1 - 1 / (std::abs(overshoot) * kGive / window + 1)) * window, overshoot);
}

void CoastAlong(float& position, float& velocity, float min, float max, float seconds) {
    position += velocity * seconds;
    const float nearest = std::clamp(position, min, max);
    if (position == nearest) {
        velocity *= std::pow(kDeceleration, seconds);
    } else {
        // Exponential, so that the spring hardly depends on the frame rate. In 0.05 seconds about
        // half the overshoot is left, and a quarter of the speed.
        const float kept = std::exp(-kSpringRate * seconds);
        velocity *= kept * kept;
        // Snaps the last half unit, which the decay alone would approach without end.
        position = std::abs(position - nearest) < 0.5f ? nearest : Lerp(nearest, position, kept);
    }
    if (std::abs(velocity) < kRestingSpeed) velocity = 0;
}

}  // namespace

ScrollView::ScrollView(Object& owner)
    : Widget(owner),
      horizontal(Read<bool>("horizontal")),
      vertical(Read<bool>("vertical")),
      _content(Find("Content")) {
    if (owner.Get<ScrollView>()) throw std::logic_error(owner.Path() + " already has a scroll view");
}

ScrollView* ScrollView::Of(Object& object) {
    return DeclaredKind(object) == "ScrollView" ? &object.GetOrAdd<ScrollView>() : nullptr;
}

Vec2 ScrollView::ContentSize() const {
    return _content->Size();
}

void ScrollView::SetContentSize(Vec2 size) {
    Owner().Set("contentWidth", size.x);
    Owner().Set("contentHeight", size.y);
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (position == _position) return;
    _position = position;
    Owner().Set("contentX", -position.x);
    Owner().Set("contentY", position.y);
    ++SceneTree::Get().layoutEpoch;
    scrolled.Raise();
}

float ScrollView::VerticalNormalizedPosition() const {
    const float length = Range().max.y;
    return length > 0 ? 1 - _position.y / length : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    Object::LayOutNow();
    StopMovement();
    // With 600 units hidden, 0.25 puts y at 450.
    SetContentPosition({_position.x, Lerp(Range().max.y, 0, position)});
}

void ScrollView::CenterOn(const Object& descendant) {
    Object::LayOutNow();
    StopMovement();
    // The descendant's place is measured from the window's middle: one that lies 300 below it has
    // y -300, which raises the content by 300.
    SetContentPosition(Clamped(_position - Owner().FromCanvas(descendant.Position())));
}

void ScrollView::HoldContentAt(Vec2 position) {
    StopMovement();
    SetContentPosition(position);
    _held = true;
}

float ScrollView::AlongContent(const Object& descendant, float fraction) const {
    Object::LayOutNow();
    const Rect span = descendant.Bounds();
    return span.min.x - Content().Bounds().min.x + span.Size().x * fraction;
}

float ScrollView::DepthOf(const Object& descendant) const {
    Object::LayOutNow();
    // From centres to top edges: in content 1000 high, an item 100 high whose centre is 200 above
    // the middle has depth 450 - 200 = 250.
    return (Content().Size().y - descendant.Size().y) / 2 - Content().FromCanvas(descendant.Position()).y;
}

void ScrollView::Wheel(float notches) {
    StopMovement();
    _held = false;
    SetContentPosition(Clamped({_position.x, _position.y - notches * kWheelStep}));
}

void ScrollView::OnPotentialDrag(const PointerEvent& /*event*/) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _held = false;
    _dragOrigin = _previousPosition = _position;
    _dragPointer = event.position;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // OnDisable drops the drag, and later moves of the same finger must not take it up again.
    if (!_dragging) return;
    // Reckoned from where the drag began, not from the last position, so that the resistance does
    // not pile up from move to move.
    const Vec2 wanted = _dragOrigin + event.position - _dragPointer;
    const Vec2 inside = Clamped(wanted);
    const Vec2 window = Owner().Size();
    SetContentPosition({horizontal ? inside.x + Resist(wanted.x - inside.x, window.x) : _position.x,
                        vertical ? inside.y + Resist(wanted.y - inside.y, window.y) : _position.y});
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    _dragging = false;
}

void ScrollView::Update() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    if (_dragging) {
        _velocity =
            Lerp(_velocity, (_position - _previousPosition) / seconds, kVelocitySmoothingRate * seconds);
        _previousPosition = _position;
    } else if (!_held && (_position != Vec2{} || _velocity != Vec2{})) {
        Coast(seconds);
    }
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

Rect ScrollView::Range() const {
    const Vec2 hidden = ContentSize() - Owner().Size();
    // Content smaller than the window gets an empty range at 0, not a reversed one, which
    // std::clamp does not allow.
    return {{-std::max(hidden.x, 0.0f), 0}, {0, std::max(hidden.y, 0.0f)}};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect range = Range();
    return {std::clamp(position.x, range.min.x, range.max.x),
            std::clamp(position.y, range.min.y, range.max.y)};
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = _position;
    CoastAlong(position.x, _velocity.x, range.min.x, range.max.x, seconds);
    CoastAlong(position.y, _velocity.y, range.min.y, range.max.y, seconds);
    SetContentPosition(position);
}

}  // namespace pipfort
