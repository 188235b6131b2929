/*
 * Turns presses, drags and page switches into one Restore message on the bus. Subscriptions last
 * from OnEnable to OnDisable, so a disabled listener reacts to neither drags nor pages.
 */
#include "app/ui/event_click_listener.h"

#include "menu/main/menu_access.h"

namespace pipfort {

void EventClickListener::Invoke() {
    EventController::Invoke<EventMessage::Restore>();
}

void EventClickListener::OnEnable() {
    _subscriptions.Add<EventMessage::OnBeginDrag>(this, &EventClickListener::OnBeginDrag);
    if (_scrollRectExt) _scrollRectExt->OnPageSwitched.Subscribe(this, &EventClickListener::OnPageSwitched);
}

void EventClickListener::OnDisable() {
    _subscriptions.Clear();
    if (_scrollRectExt) _scrollRectExt->OnPageSwitched.Unsubscribe(this);
}

void EventClickListener::OnPageSwitched(int page) {
    Invoke();
    LeaveDiceSwitchMode();
    // During a glide this already gets the page being approached, since the pager raises the event
    // before it arrives.
    AimCurrencyEffectsAtPage(page);
}

}  // namespace pipfort
