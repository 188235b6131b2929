/*
 * Runs two kinds of progress over one slider and one text. A timed routine, kept in _loadingTask,
 * plays invented stages: it begins when the start scene loads or on Reconnect, and ends when the
 * tables load, on OnDisconnect or after its last stage. LoadAsyncScene starts a separate routine
 * that polls the real load once a frame and runs the callback at its end.
 */
#include "app/async_scene_loader.h"

#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/text/localization_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "platform/facility.h"
#include "relay/client.h"

namespace pipfort {
namespace {

constexpr int kStatusTexts = 10;
// One fewer than the texts: stages 0 to 8 show the first nine, and the tenth is kept for the first
// real load. With ten steps of 0.1 s, a stage lasts about a second.
constexpr int kFakeStages = 9;
constexpr int kStepsPerStage = 10;
constexpr float kStageStep = 0.1f;
constexpr float kStepSeconds = 0.1f;
// A load is as good as done here; the rest is the switch itself.
constexpr float kReadyProgress = 0.9f;

Ref<AsyncSceneLoader> instance;

// Returns a reader of the progress. The local one carries the load handle inside the lambda; the
// relay one refers to the client, which must outlive the load.
std::function<float()> BeginLoad(const std::string& sceneName, bool isRelay) {
    if (!isRelay) return [load = SceneManager::LoadAsync(sceneName)] { return load->progress; };
    auto& client = platform::Get<relay::Client>();
    client.LoadRoomScene(sceneName);
    return [&client] { return client.SceneLoadProgress(); };
}

}  // namespace

AsyncSceneLoader::AsyncSceneLoader(Object& owner)
    : Component(owner),
      slider(Find<ProgressBar>("Slider")),
      progressText(Find<Text>("ProgressText")),
      panel(Find("Panel")) {}

Ref<AsyncSceneLoader> AsyncSceneLoader::Instance() {
    return instance;
}

void AsyncSceneLoader::HidePanel() {
    if (instance) instance->panel->SetActive(false);
}

void AsyncSceneLoader::OnCreate() {
    // A duplicate leaves before it subscribes, so one loader alone reacts to the bus.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().MakePersistent();
    Owner().SetLayer(Layer::Loading);
    _subscriptions.Add<EventMessage::OnTablesLoaded>(this, &AsyncSceneLoader::OnTablesLoaded);
    _subscriptions.Add<EventMessage::OnSceneLoaded>(this, &AsyncSceneLoader::OnSceneLoaded);
    _subscriptions.Add<EventMessage::Reconnect>(this, &AsyncSceneLoader::StartFakeProgress);
    _subscriptions.Add<EventMessage::OnDisconnect>(this, &AsyncSceneLoader::StopFakeProgress);
}

void AsyncSceneLoader::OnDestroy() {
    _subscriptions.Clear();
}

void AsyncSceneLoader::OnSceneLoaded(int scene) {
    if (scene != kStartSceneIndex) return;
    _isStart = true;
    _progressTexts.clear();
    for (int i = 1; i <= kStatusTexts; ++i) {
        _progressTexts.push_back(LocalizationController::GetString(fmt::format("LOADING_STATUS_{}", i)));
    }
    StartFakeProgress();
}

void AsyncSceneLoader::OnTablesLoaded() {
    slider->SetValue(1);
    StopFakeProgress();
}

void AsyncSceneLoader::StartFakeProgress() {
    StopFakeProgress();
    _loadingTask = RoutineController::StartRoutine(FakeProgressRoutine());
}

void AsyncSceneLoader::StopFakeProgress() {
    StopIfAny(_loadingTask);
}

Routine AsyncSceneLoader::FakeProgressRoutine() {
    for (int stage = 0; stage < kFakeStages; ++stage) {
        float progress = 0;
        for (int step = 0; step < kStepsPerStage; ++step) {
            progress += kStageStep;
            slider->SetValue(Clamp01(progress / kReadyProgress));
            progressText->SetText(_progressTexts.at(stage));
            co_await WaitSeconds(kStepSeconds);
        }
    }
}

void AsyncSceneLoader::LoadAsyncScene(const std::string& sceneName, bool isRelay,
                                      std::function<void()> callback) {
    if (SceneManager::ActiveScene().name == sceneName) return;
    // Not stored in _loadingTask, so StopFakeProgress cannot end a real load.
    RoutineController::StartRoutine(LoadRoutine(sceneName, isRelay, std::move(callback)));
}

// By value, since the coroutine uses the callback frames later, when the caller's arguments may be
// gone.
Routine AsyncSceneLoader::LoadRoutine(std::string sceneName, bool isRelay, std::function<void()> callback) {
    const auto readProgress = BeginLoad(sceneName, isRelay);
    float progress = readProgress();
    panel->SetActive(true);
    slider->SetValue(0);
    while (progress < 1) {
        progress = readProgress();
        // A raw 0.45 is shown as 0.45 / 0.9 = 50%, and 0.9 already as 100%; the loop still runs
        // until the raw value reaches 1.
        const float shown = Clamp01(progress / kReadyProgress);
        slider->SetValue(shown);
        progressText->SetText(_isStart ? _progressTexts.back() : fmt::format("{}%", RoundToInt(shown * 100)));
        co_await NextFrame();
    }
    _isStart = false;
    if (callback) callback();
}

}  // namespace pipfort
