// A window over the scene (PopupWidget.qml). It is made active but unseen, so that it can be filled and
// measured; from Show until it is destroyed, after its hide or with the scene, it blocks what lies beneath.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/widget.h"

namespace pipfort {

class Popup : public Widget {
public:
    enum class State { Made, Showing, Shown, Hiding };

    explicit Popup(Object& owner);

    // Does nothing after the first time, or after Hide.
    void Show();
    void Hide();
    State GetState() const { return _state; }

    // Hands a named event to this popup's listeners, as the root item's `cue` signal does.
    void SendEvent(const std::string& name) { eventListener.Raise(name); }

    Event<const std::string&> eventListener;
    // When the show animation has ended, and when the hide animation begins.
    Event<> shown;
    Event<> hiding;

private:
    void Update() override;
    // True when the progress has arrived.
    bool MoveProgress(float target, float seconds);

    State _state = State::Made;
    float _progress = 0;
    float _secondsShown = 0;
};

class PopupManager {
public:
    // From assets/qml/popups/<name>.qml; the root bears that name. `addComponents` runs before any hook.
    // Throws when there is no such template.
    static Popup& Create(const std::string& name, const std::function<void(Object&)>& addComponents = {});

    // Makes the popup's view ahead, a little at the end of each frame, and again after each time it has been
    // shown, while the scene lasts; Create takes it.
    static void KeepReady(const std::string& name);

    // The same with a T as its view component.
    template <class T>
    static Popup& Create(const std::string& name) {
        return Create(name, [](Object& root) { root.Add<T>(); });
    }
};

}  // namespace pipfort
