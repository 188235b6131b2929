// A player for tools and tests: it looks at an offscreen window and uses its finger, through the real hit
// test.
//
// A name is an object's name, or "Parent/Child" with each part anywhere below the one before. A part may end
// in "[N]" for the N-th, from 0, of its visible matches. Every failure is a std::runtime_error.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/qt/offscreen_window.h"
#include "engine/scene/component.h"

namespace pipfort {

class Robot {
public:
    // `runFrame` lets one frame's time pass and runs that frame.
    Robot(OffscreenWindow& window, std::function<void()> runFrame)
        : _window(window), _runFrame(std::move(runFrame)) {}

    // --- Time, in seconds of the engine's clock

    void Step(double seconds);
    // False when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    // Until the object is in view, is not behind the loading screen or a closing popup, and has come to rest.
    void Await(const std::string& name, double seconds);
    void AwaitGone(const std::string& name, double seconds);

    // --- Eyes

    bool IsVisible(const Object& object) const { return _window.VisiblePart(object).has_value(); }
    // Every active match, in view or not, in tree order.
    std::vector<Object*> Matches(const std::string& name) const;
    // Of the visible matches, the first that a tap would reach, or else the first.
    Object* TryFind(const std::string& name) const;
    Object& Find(const std::string& name) const;
    // Of a label or an input field, or else of the first one below the object.
    std::string TextOf(const std::string& name) const;
    // One of the things that a finger can reach and that answer to it, by chance; null when there is none.
    Object* AnyControl(unsigned seed) const;

    // --- Finger

    Vec2 Middle(const Object& object) const;
    void Hold(Vec2 position, double seconds);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Tap(const std::string& name) { Hold(Middle(Find(name)), 0); }
    // Scrolls every list that the object lies in; pagers are left to be swiped.
    void ScrollTo(const std::string& name);

private:
    std::vector<Object*> MatchPart(const std::vector<Ref<Object>>& candidates, std::string part) const;
    bool IsReachable(const Object& object) const;
    bool IsReady(const Object& object) const;
    void AwaitRest(const Ref<Object>& object);

    OffscreenWindow& _window;
    std::function<void()> _runFrame;
};

}  // namespace pipfort
