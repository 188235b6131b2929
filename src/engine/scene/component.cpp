/*
 * Derives whether a component runs from three flags: created, enabled, and its object being
 * active. Hooks and frame scheduling follow only when the result changes.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene_tree.h"

namespace pipfort {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    OnEnabledChanged();
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner.IsActive()) return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = RoutineRunner::Enlist(std::move(routine));
    // Listed before it begins, so that StopRoutines reaches it even if its first step deactivates
    // the object.
    _routines.push_back(handle);
    RoutineRunner::Begin(handle);
    return handle;
}

void Component::StopRoutines() {
    for (const RoutineHandle& handle : _routines) handle.Stop();
    _routines.clear();
}

void Component::RefreshCreation() {
    if (_created || !_owner.IsActive()) return;
    // Set before the hook, so that a nested refresh does not create the component twice.
    _created = true;
    RunHook(*this, "OnCreate", [this] { OnCreate(); });
}

void Component::RefreshRunning() {
    if (!_owner.IsActive()) StopRoutines();
    const bool running = _created && _enabled && _owner.IsActive();
    if (running == _running) return;
    // Set before the hooks, which may come back here through SetEnabled or SetActive.
    _running = running;
    if (running) {
        SceneTree::Get().Schedule(*this);
        RunHook(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        SceneTree::Get().Unschedule(*this);
        RunHook(*this, "OnDisable", [this] { OnDisable(); });
    }
}

}  // namespace pipfort
