// A window onto larger content (ScrollWidget.qml) that follows the finger, coasts, and springs back at its
// ends. A class derived from it must be bound before anything asks the object for a plain ScrollView.
#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace pipfort {

class ScrollView : public Widget, public IDragHandler {
public:
    explicit ScrollView(Object& owner);

    // The object's own scroll view, added now if its item is a ScrollWidget; else null.
    static ScrollView* Of(Object& object);

    Object& Content() const { return *_content; }
    Vec2 ContentSize() const;
    void SetContentSize(Vec2 size);

    // How far the content has moved from showing its top left corner, y-up: scrolling down raises y from 0,
    // scrolling right lowers x from 0.
    Vec2 ContentPosition() const { return _position; }
    void SetContentPosition(Vec2 position);
    // 1 at the top and 0 at the bottom. Setting it settles the layout first and stops any movement.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Moves at once, as near as the ends allow, to where a descendant is in the middle.
    void CenterOn(const Object& descendant);
    // Moves at once to a place of the game's choosing, which may lie past an end: the content stays there,
    // without springing back, until the player scrolls it.
    void HoldContentAt(Vec2 position);
    // How far from the content's left edge lies the point at this fraction of a descendant's width.
    float AlongContent(const Object& descendant, float fraction) const;
    // How far a descendant's top edge lies below the top of the content.
    float DepthOf(const Object& descendant) const;

    // Of the content, in canvas units a second.
    void StopMovement() { _velocity = {}; }
    bool IsDragging() const { return _dragging; }

    // True for a class that keeps the content on whole pages.
    virtual bool IsPaged() const { return false; }

    // Notches of the mouse wheel; positive is towards the top.
    void Wheel(float notches);

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // The directions in which the player can scroll; they start as the template's.
    bool horizontal;
    bool vertical;
    // Whenever the content has moved.
    Event<> scrolled;

protected:
    void Update() override;
    void OnDisable() override;

private:
    Rect Range() const;
    Vec2 Clamped(Vec2 position) const;
    void Coast(float seconds);

    Ref<Object> _content;
    Vec2 _position;
    Vec2 _velocity;
    Vec2 _previousPosition;
    Vec2 _dragOrigin;
    Vec2 _dragPointer;
    bool _dragging = false;
    bool _held = false;
};

}  // namespace pipfort
