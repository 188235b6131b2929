// The engine's own book-keeping of objects and components: who starts, who steps and who is freed this frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

void LogHookFailure(const Component& component, const char* hook, const std::exception& failure);

template <class Body>
void RunHook(const Component& component, const char* hook, Body body) {
    try {
        body();
    } catch (const std::exception& failure) {
        LogHookFailure(component, hook, failure);
    }
}

class SceneTree {
public:
    // Asked for by every position that a layout may have moved, so it is inline.
    static SceneTree& Get() {
        static SceneTree tree;
        return tree;
    }

    void Schedule(Component& component);
    void Unschedule(Component& component);
    void Bury(std::unique_ptr<Object> object) { _graveyard.push_back(std::move(object)); }

    void RunStartHooks();
    void RunUpdates();
    void FreeDestroyed();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    std::vector<std::unique_ptr<Object>> roots;
    ViewFactory* views = nullptr;
    // Goes up whenever a layout may have moved something.
    std::uint64_t layoutEpoch = 1;

private:
    void Notify(void (Component::*hook)(bool), bool flag);

    std::vector<Ref<Component>> _awaitingStart;
    std::vector<Component*> _updating;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace pipfort
