/*
 * Calls the components' start, update, destroy and application hooks, each through RunHook, so
 * that one failing with a standard exception is logged and the others still run. A component
 * passes through Schedule twice: first into the start queue, then, once marked as started, into
 * the update list. Its _updateSlot mirrors its place in that list and is -1 outside it. Destroyed
 * objects wait in the graveyard until FreeDestroyed has run their hooks.
 */
#include "engine/scene/scene_tree.h"

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace pipfort {

void LogHookFailure(const Component& component, const char* hook, const std::exception& failure) {
    Log::Exception(failure,
                   fmt::format("{}::{} of {}", TypeName(typeid(component)), hook, component.Owner().Name()));
}

void SceneTree::Schedule(Component& component) {
    if (!component._started) {
        // A component may be queued twice; RunStartHooks skips it the second time, as it has
        // started by then.
        _awaitingStart.emplace_back(component);
    } else if (component._updates && component._updateSlot < 0) {
        component._updateSlot = static_cast<int>(_updating.size());
        _updating.push_back(&component);
    }
}

void SceneTree::Unschedule(Component& component) {
    // The slot is blanked, not erased, because RunUpdates may be walking the list by index.
    if (component._updateSlot >= 0) _updating[std::exchange(component._updateSlot, -1)] = nullptr;
}

void SceneTree::RunStartHooks() {
    while (!_awaitingStart.empty()) {
        // The queue is taken out whole. Components that a start hook schedules land in a fresh
        // one, which the outer loop handles in the same call.
        for (const Ref<Component>& waiting : std::exchange(_awaitingStart, {})) {
            Component* component = waiting.Get();
            if (!component || !component->_running || component->_started) continue;
            // Must come before Schedule, which would otherwise queue the component for its start
            // again.
            component->_started = true;
            Schedule(*component);
            RunHook(*component, "OnStart", [component] { component->OnStart(); });
        }
    }
}

void SceneTree::RunUpdates() {
    // Those enabled during the pass are appended, and wait for the next frame.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i];
        if (!component) continue;
        RunHook(*component, "Update", [component] { component->Update(); });
        if (!component->_updates) Unschedule(*component);
    }
    // Most frames end none.
    if (std::erase(_updating, nullptr) == 0) return;
    int slot = 0;
    // Erasing moved the later entries down: in [A, null, C], C goes from slot 2 to 1, and
    // Unschedule would blank the wrong entry without this.
    for (Component* component : _updating) component->_updateSlot = slot++;
}

void SceneTree::FreeDestroyed() {
    // All hooks run before anything is freed, and a hook may destroy more.
    for (std::size_t done = 0; done < _graveyard.size();) {
        const TeardownScope teardown;
        for (Component* component : _graveyard[done++]->GetAllInTree<Component>()) {
            if (component->_created)
                RunHook(*component, "OnDestroy", [component] { component->OnDestroy(); });
        }
    }
    // In the order of their death: a child that went first still has its view inside its parent's.
    for (auto& object : std::exchange(_graveyard, {})) object.reset();
}

void SceneTree::NotifyPause(bool paused) {
    Notify(&Component::OnApplicationPause, paused);
}

void SceneTree::NotifyFocus(bool focused) {
    Notify(&Component::OnApplicationFocus, focused);
}

void SceneTree::Notify(void (Component::*hook)(bool), bool flag) {
    std::vector<Component*> components;
    for (const auto& root : roots) root->CollectComponents(components, true);
    for (Component* component : components) {
        // Checked just before the call, since an earlier hook may have stopped this component.
        if (component->_running) RunHook(*component, "application notice", [=] { (component->*hook)(flag); });
    }
}

}  // namespace pipfort
