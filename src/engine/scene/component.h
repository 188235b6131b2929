// A piece of behaviour on a scene object, driven by the engine through its hooks.
//
//     class ScoreCard : public Component {
//     public:
//         using Component::Component;
//         Ref<Text> scoreText = Find<Text>("ScoreText");
//         Ref<Object> newMark = Find("NewMark");
//
//     private:
//         void OnCreate() override { Find<Button>("Close").SetAction(this, &ScoreCard::Close); }
//     };
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace pipfort {

class Component : public Tracked {
public:
    // A constructor binds widgets and adds components; everything else belongs in a hook.
    explicit Component(Object& owner) : _owner(owner) {}

    Object& Owner() const { return _owner; }
    void SetActive(bool active) const { _owner.SetActive(active); }
    bool IsActiveSelf() const { return _owner.IsActiveSelf(); }

    // Switches this component alone; its object stays as it is.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

    // Runs until the object is deactivated or destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

protected:
    Object& Find(std::string_view path) const { return _owner.Find(path); }
    // The T of a named descendant, which is added when it has none yet.
    template <class T>
    T& Find(std::string_view path) const {
        return _owner.Find(path).GetOrAdd<T>();
    }
    // The same for the descendants named "<prefix>0" to "<prefix><count - 1>".
    template <class T>
    std::vector<Ref<T>> FindSeries(std::string_view prefix, int count) const {
        std::vector<Ref<T>> series;
        for (int i = 0; i < count; ++i) {
            Object& found = Find(std::string(prefix) + std::to_string(i));
            if constexpr (std::same_as<T, Object>) {
                series.emplace_back(found);
            } else {
                series.emplace_back(found.GetOrAdd<T>());
            }
        }
        return series;
    }

    // A hook that throws is logged, and the frame goes on.

    // When the object first is active, before any enable hook of the objects that come to life with it.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first Update.
    virtual void OnStart() {}
    // Also when the object is destroyed, while its handles still work.
    virtual void OnDisable() {}
    // At the end of the frame of the destruction, if OnCreate has run.
    virtual void OnDestroy() {}
    // Inside SetEnabled, whether or not the object is active.
    virtual void OnEnabledChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class Object;
    friend class SceneTree;

    // Every frame while active and enabled. A component that does not override it drops off the frame's list.
    virtual void Update() { _updates = false; }

    void RefreshCreation();
    void RefreshRunning();

    Object& _owner;
    std::vector<RoutineHandle> _routines;
    int _updateSlot = -1;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _updates = true;
};

// Destroying what is already dead does nothing.
inline void Destroy(const Ref<Object>& object) {
    if (object) object->Destroy();
}
template <std::derived_from<Component> T>
void Destroy(const Ref<T>& component) {
    if (component) component->Owner().Destroy();
}

}  // namespace pipfort
