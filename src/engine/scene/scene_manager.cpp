/*
 * Carries out scene changes in stages, one per call of Advance. A request records the wanted index
 * and a progress value in the shared state; Advance moves that value up and, at the last stage,
 * calls Switch, which destroys the old roots, builds the new one and raises the notices. A caller
 * of LoadAsync holds the same progress object and can watch it. The scene list must be set before
 * anything is requested.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

constexpr float kBegun = 0.3f;
constexpr float kReady = 0.9f;

struct SceneState {
    std::vector<Template> scenes;
    Scene active;
    Ref<Object> root;
    // Null when no change is pending.
    std::shared_ptr<SceneLoad> load;
    int loadIndex = 0;
    bool unloading = false;
};

SceneState state;

// An unknown name gives the size of the list, such as 3 for three scenes, which the callers take
// to mean that there is no such scene. Of two equal names the first is found.
int IndexOf(std::string_view name) {
    return static_cast<int>(std::ranges::find(state.scenes, name, &Template::name) - state.scenes.begin());
}

std::shared_ptr<const SceneLoad> Request(int buildIndex, float progress) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state.scenes))
        throw std::invalid_argument("no such scene");
    // The replaced request is marked as finished, so that code waiting on it does not wait
    // forever. The index was checked first, so a bad request leaves the pending one alone.
    if (state.load) state.load->progress = 1;
    state.loadIndex = buildIndex;
    state.load = std::make_shared<SceneLoad>(progress);
    return state.load;
}

void DestroyRoots(bool persistentToo) {
    // Newest first, so that what was built on something goes before it. Hooks may add further roots.
    for (bool found = true; found;) {
        found = false;
        const auto roots = Object::Roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            if (!*root || ((*root)->IsPersistent() && !persistentToo)) continue;
            // Persistent roots are skipped before this is set; otherwise the loop would never end
            // while one is left.
            found = true;
            (*root)->Destroy();
        }
        // Inside the loop, because the destroy hooks run here and may create roots that the next
        // pass has to find.
        SceneTree::Get().FreeDestroyed();
    }
}

void Announce(const Event<const Scene&>& notice, const Scene& scene) {
    RunGuarded("a scene notice", [&] { notice.Raise(scene); });
}

}  // namespace

void SceneManager::SetScenes(std::vector<Template> scenes) {
    state.scenes = std::move(scenes);
}

void SceneManager::Load(std::string_view name) {
    Load(IndexOf(name));
}

void SceneManager::Load(int buildIndex) {
    // Starting at kReady skips the first two stages, so the next Advance already switches.
    Request(buildIndex, kReady);
}

std::shared_ptr<const SceneLoad> SceneManager::LoadAsync(std::string_view name) {
    // Starting at 0 takes three calls of Advance: 0 to 0.3, then to 0.9, then to 1 with the
    // switch.
    return Request(IndexOf(name), 0);
}

void SceneManager::MakeReady(std::string_view name) {
    const int index = IndexOf(name);
    if (index >= std::ssize(state.scenes)) throw std::invalid_argument("no such scene");
    ViewFactory* views = SceneTree::Get().views;
    const std::string& view = state.scenes[index].view;
    if (views && !view.empty()) RunGuarded("making a scene ready", [&] { views->MakeReady(view); });
}

bool SceneManager::HasScene(std::string_view name) {
    return IndexOf(name) < std::ssize(state.scenes);
}

const Scene& SceneManager::ActiveScene() {
    return state.active;
}

bool SceneManager::IsLoading() {
    return state.load != nullptr;
}

bool SceneManager::IsUnloading() {
    return state.unloading;
}

Event<const Scene&>& SceneManager::Unloaded() {
    static Event<const Scene&> event;
    return event;
}

Event<const Scene&>& SceneManager::Loaded() {
    static Event<const Scene&> event;
    return event;
}

Event<const Scene&>& SceneManager::Settled() {
    static Event<const Scene&> event;
    return event;
}

void SceneManager::Advance() {
    if (!state.load) return;
    float& progress = state.load->progress;
    if (progress < kBegun) {
        // One frame for the loading screen to be drawn before the work begins.
        progress = kBegun;
    } else if (progress < kReady) {
        const std::string& view = state.scenes[state.loadIndex].view;
        ViewFactory* views = SceneTree::Get().views;
        if (views && !view.empty()) RunGuarded("a scene load", [&] { views->Prepare(view); });
        progress = kReady;
    } else {
        progress = 1;
        // Dropped before the switch, so that a load requested by a hook or listener during it
        // stays pending for a later Advance. The progress reference is dead from here on.
        state.load.reset();
        Switch(state.loadIndex);
    }
}

void SceneManager::Switch(int buildIndex) {
    // What the last scene kept ready is for it alone.
    if (ViewFactory* views = SceneTree::Get().views) views->ForgetKept();
    // The index is -1 until the first scene has been switched to, and then there is nothing to
    // unload or announce.
    if (state.active.buildIndex >= 0) {
        state.unloading = true;
        DestroyRoots(false);
        state.unloading = false;
        // The old scene is still the active one here, both for the destroy hooks and for these
        // listeners.
        Announce(Unloaded(), state.active);
    }
    const Template& recipe = state.scenes[buildIndex];
    // Set before the objects are made, so that code run by their creation already sees the new
    // scene.
    state.active = {recipe.name, buildIndex};
    RunGuarded("a scene load", [&] {
        state.root = Object::Instantiate(recipe, nullptr, false);
        state.root->SetActive(true);
    });
    // Layouts are settled before the notices, so that listeners read final positions.
    Object::LayOutNow();
    Announce(Loaded(), state.active);
    Announce(Settled(), state.active);
}

void SceneManager::Shutdown() {
    if (ViewFactory* views = SceneTree::Get().views) views->ForgetKept();
    state.unloading = true;
    // Persistent roots go in a second round, so that the scene's objects can still reach them in
    // their own destroy hooks.
    DestroyRoots(false);
    DestroyRoots(true);
    state = {};
}

}  // namespace pipfort
