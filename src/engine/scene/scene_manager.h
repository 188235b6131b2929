// The list of scenes and the change from one to the next. A change is never immediate: at the start of a
// later frame the old objects are destroyed, `Unloaded` is raised, the new objects are created and enabled,
// and `Loaded` and then `Settled` are raised; the start hooks follow in that same frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/object.h"

namespace pipfort {

struct Scene {
    std::string name;
    int buildIndex = -1;
};

struct SceneLoad {
    // 0.9 when the scene is ready to be switched to, 1 once it is active or another load has replaced this
    // one.
    float progress = 0;
};

class SceneManager {
public:
    // A scene is a template whose root bears the scene's name; its build index is its place in this list.
    static void SetScenes(std::vector<Template> scenes);

    // Both throw for an unknown scene. A later request replaces one that has not been carried out.
    static void Load(std::string_view name);
    static void Load(int buildIndex);
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
    // Starts making the scene's view, a slice at the end of each frame, so that its next load takes less of
    // a frame. Throws for an unknown scene.
    static void MakeReady(std::string_view name);

    static bool HasScene(std::string_view name);
    static const Scene& ActiveScene();
    static bool IsLoading();
    // True while the old scene's objects are being destroyed, also at shutdown: their disable and destroy
    // hooks must then leave the game alone.
    static bool IsUnloading();

    static Event<const Scene&>& Unloaded();
    static Event<const Scene&>& Loaded();
    static Event<const Scene&>& Settled();

private:
    friend class Engine;

    static void Advance();
    static void Switch(int buildIndex);
    static void Shutdown();
};

}  // namespace pipfort
