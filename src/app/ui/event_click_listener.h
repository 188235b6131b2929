// Closes the menu's open context panels whenever the player presses elsewhere, drags or turns a page.
#pragma once

#include "app/bus/subscriptions.h"
#include "app/ui/scroll_rect_ext.h"

namespace pipfort {

class EventClickListener : public Component, public IPressHandler {
public:
    // Give the main pager to the one listener that is to hear its page switches.
    explicit EventClickListener(Object& owner, Ref<ScrollRectExt> scrollRectExt = nullptr)
        : Component(owner), _scrollRectExt(scrollRectExt) {}

    static void Invoke();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& /*event*/) override { Invoke(); }
    void OnBeginDrag(const PointerEvent& /*event*/) { Invoke(); }
    void OnPageSwitched(int page);

    Ref<ScrollRectExt> _scrollRectExt;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
