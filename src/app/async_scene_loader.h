// The loading screen, which stays over the scenes while they load. It shows a staged progress during start-up
// and the real one for a scene change. Hiding the panel is left to whoever knows that the next scene is
// ready.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/bus/subscriptions.h"
#include "app/routines/routine_task.h"
#include "engine/scene/component.h"

namespace pipfort {

class ProgressBar;
class Text;

class AsyncSceneLoader : public Component {
public:
    explicit AsyncSceneLoader(Object& owner);

    static Ref<AsyncSceneLoader> Instance();

    // With `isRelay` every member of the realtime room follows. Nothing happens, and `callback` is not
    // called, when the scene is the active one.
    void LoadAsyncScene(const std::string& sceneName, bool isRelay, std::function<void()> callback = {});
    // The usual callback.
    static void HidePanel();

    Ref<ProgressBar> slider;
    Ref<Text> progressText;
    Ref<Object> panel;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnTablesLoaded();
    void OnSceneLoaded(int scene);
    void StartFakeProgress();
    void StopFakeProgress();
    Routine FakeProgressRoutine();
    Routine LoadRoutine(std::string sceneName, bool isRelay, std::function<void()> callback);

    bool _isStart = false;
    RoutineTaskPtr _loadingTask;
    std::vector<std::string> _progressTexts;
    Subscriptions _subscriptions;
};

}  // namespace pipfort
