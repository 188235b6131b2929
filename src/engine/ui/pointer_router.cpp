/*
 * Follows one press from touch to release and decides which objects hear of it. Press picks the
 * candidates for press, click and drag by walking up from the object hit. Move turns the press
 * into a drag once it has gone far enough, Update watches for the long press, and Finish ends it
 * for a release and a cancel alike. Handlers may call back in here, so the flags change before the
 * handlers run.
 */
#include "engine/ui/pointer_router.h"

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/ui/scroll_view.h"

namespace pipfort {
namespace {

constexpr float kDragThreshold = 20;
constexpr double kLongPressSeconds = 0.5;

template <class Handler>
std::vector<Ref<Component>> EnabledHandlers(Object& object) {
    // A list of Refs taken beforehand, so that a handler may destroy another: ForEach tests each
    // Ref again just before its call.
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.GetAll<Component>()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.emplace_back(component);
    }
    return handlers;
}

template <class Handler>
bool Has(Object& object) {
    return !EnabledHandlers<Handler>(object).empty();
}

template <class Handler>
Object* Nearest(const Ref<Object>& hit) {
    Object* object = hit.Get();
    while (object && !Has<Handler>(*object)) object = object->Parent();
    return object;
}

template <class Handler, class Call>
void ForEach(const Ref<Object>& object, Call call) {
    if (!object) return;
    for (const Ref<Component>& handler : EnabledHandlers<Handler>(*object)) {
        if (handler) RunGuarded("a pointer handler", [&] { call(dynamic_cast<Handler&>(*handler)); });
    }
}

template <class Handler>
void Send(const Ref<Object>& object, void (Handler::*method)(const PointerEvent&), PointerEvent event) {
    ForEach<Handler>(object, [&](Handler& handler) { (handler.*method)(event); });
}

}  // namespace

bool PointerRouter::Handles(Object& object) {
    // Adds the scroll view that the item declares, which is itself a drag handler and would
    // otherwise be missed below.
    ScrollView::Of(object);
    return Has<IPressHandler>(object) || Has<IClickHandler>(object) || Has<IDragHandler>(object) ||
           Has<IDropHandler>(object);
}

void PointerRouter::Press(Vec2 position) {
    Cancel();
    const Ref<Object> hit = Hit(position);
    _event = {position, position};
    _down = _awaitsLongPress = true;
    _pressTime = Time::Now();
    _pressed = Nearest<IPressHandler>(hit);
    _clickable = Nearest<IClickHandler>(hit);
    _draggable = Nearest<IDragHandler>(hit);
    Send(_pressed, &IPressHandler::OnPointerDown, _event);
    Send(_draggable, &IDragHandler::OnPotentialDrag, _event);
}

void PointerRouter::Move(Vec2 position) {
    if (!_down || position == _event.position) return;
    _event.delta = position - _event.position;
    _event.position = position;
    // A press at x 100 that moves to 112 and then 125 begins its drag at the second move, with a
    // delta of 25, not 13.
    if (!_dragging && _draggable && Distance(position, _event.pressPosition) >= kDragThreshold) BeginDrag();
    // Tested anew, since a handler of the drag's begin may have cancelled the press.
    if (_dragging) Send(_draggable, &IDragHandler::OnDrag, _event);
}

void PointerRouter::Release(Vec2 position) {
    // The last stretch counts too: it can still begin a drag, which rules out the click.
    Move(position);
    if (_down) Finish(Hit(position));
}

void PointerRouter::Wheel(Vec2 position, float notches) {
    if (_down) return;
    for (Object* object = Hit(position); object; object = object->Parent()) {
        ScrollView* view = object->Get<ScrollView>();
        // Views that scroll only sideways or by pages let the wheel through to a view further up.
        if (!view || !view->IsActiveAndEnabled() || !view->vertical || view->IsPaged()) continue;
        RunGuarded("the mouse wheel", [&] { view->Wheel(notches); });
        return;
    }
}

void PointerRouter::Update() {
    if (!_awaitsLongPress || Time::Now() - _pressTime < kLongPressSeconds) return;
    _awaitsLongPress = false;
    ForEach<IPressHandler>(_pressed, [this](IPressHandler& handler) {
        // Without a clickable object Finish sends no click. One handler that returns true is
        // enough.
        if (handler.OnLongPress(_event)) _clickable = nullptr;
    });
}

Object* PointerRouter::Hit(Vec2 position) const {
    Object* hit = _hitTest(position);
    for (Object* object = hit; object; object = object->Parent()) ScrollView::Of(*object);
    return hit;
}

void PointerRouter::BeginDrag() {
    _dragging = true;
    _awaitsLongPress = false;
    _clickable = nullptr;
    _event.delta = _event.position - _event.pressPosition;
    // Emptied as it is told, so that Finish does not send a second pointer up. An object that has
    // both press and drag hears it at the release instead.
    if (_pressed != _draggable) Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event);
    _event.dragged = _draggable;
    Send(_draggable, &IDragHandler::OnBeginDrag, _event);
}

void PointerRouter::Finish(const Ref<Object>& under) {
    if (!std::exchange(_down, false)) return;
    _awaitsLongPress = false;
    // Settled before pointer up, whose handlers may move or destroy things. After a cancel nothing
    // lies under the pointer, so this is false.
    const bool clicks = _clickable && _clickable.Get() == Nearest<IClickHandler>(under);
    Send(_pressed, &IPressHandler::OnPointerUp, _event);
    if (clicks) Send(_clickable, &IClickHandler::OnPointerClick, _event);
    if (std::exchange(_dragging, false)) {
        if (_draggable) Send(Nearest<IDropHandler>(under), &IDropHandler::OnDrop, _event);
        // Also to a handler that was switched off mid-drag, which must still put its object back.
        if (_draggable) {
            for (IDragHandler* handler : _draggable->GetAll<IDragHandler>()) {
                if (_draggable) RunGuarded("a drag's end", [&] { handler->OnEndDrag(_event); });
            }
        }
    }
    RunGuarded("a pointer release", [] { Input::PointerReleased().Raise(); });
}

}  // namespace pipfort
