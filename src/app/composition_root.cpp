/*
 * Builds the service container and ties it to the life of the scenes. The first root to be created
 * persists, registers the services, resolves those needed at start-up and then listens to the
 * scene manager. Menu and battle services are resolved as their scenes load, and the battle ones
 * are released when the game scene unloads. Scene changes, pause and focus go out to the rest of
 * the program as bus messages.
 */
#include "app/composition_root.h"

#include "app/bus/event_controller.h"
#include "app/container/di_service.h"
#include "app/routines/routine_controller.h"
#include "app/scenes.h"
#include "app/service_table.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/scene/scene_manager.h"

namespace pipfort {
namespace {

constexpr int kFramesPerSecond = 60;

Ref<CompositionRoot> genuineRoot;

void EchoException(const LogEntry& entry) {
    if (entry.type == LogType::Exception)
        Log::Error("Condition: {}\nStackTrace: {}", entry.message, entry.trace);
}

// Relies on the known scenes having consecutive indices from start to game; it logs and lets the
// load go on.
void WarnOfUnknown(const Scene& scene) {
    if (scene.buildIndex < kStartSceneIndex || scene.buildIndex > kGameSceneIndex)
        Log::Error("{} scene not processed", scene.name);
}

}  // namespace

CompositionRoot::CompositionRoot(Object& owner) : Component(owner) {}

CompositionRoot::~CompositionRoot() = default;

void CompositionRoot::OnCreate() {
    // Once and for good, however often the start scene comes back.
    [[maybe_unused]] static const int hook = Log::AddHook(EchoException);
    developerMode = false;
    Application::targetFrameRate = kFramesPerSecond;
    Application::screenNeverSleeps = true;
    // A second root leaves before InitSystem and so has no container; the settings above are
    // applied again regardless.
    if (genuineRoot) return Owner().Destroy();

    genuineRoot = this;
    Owner().MakePersistent();
    InitSystem();
}

void CompositionRoot::InitSystem() {
    _service = std::make_unique<DIService>();
    _container = _service->GenerateContainer();
    RegisterServices(*_service, *_container);
    ResolveStartupServices(*_container);
    SceneManager::Loaded().Subscribe(this, &CompositionRoot::OnSceneLoaded);
    SceneManager::Unloaded().Subscribe(this, &CompositionRoot::OnSceneUnloaded);
}

void CompositionRoot::OnSceneLoaded(const Scene& scene) {
    // Before the raise, so that a scene's services hear the load that made them.
    if (scene.buildIndex == kMainSceneIndex) ResolveMenuServices(*_container);
    if (scene.buildIndex == kGameSceneIndex) ResolveBattleServices(*_container);
    WarnOfUnknown(scene);
    EventController::Invoke<EventMessage::OnSceneLoaded>(scene.buildIndex);
}

void CompositionRoot::OnSceneUnloaded(const Scene& scene) {
    if (scene.buildIndex == kGameSceneIndex) ReleaseBattleServices(*_container);
    WarnOfUnknown(scene);
    EventController::Invoke<EventMessage::OnSceneUnloaded>(scene.buildIndex);
    // Last, so that listeners can still unsubscribe while they handle the unload.
    EventController::CheckComponentSubscribers();
}

void CompositionRoot::OnApplicationPause(bool paused) {
    EventController::Invoke<EventMessage::OnApplicationPause>(paused);
}

void CompositionRoot::OnApplicationFocus(bool focused) {
    EventController::Invoke<EventMessage::OnApplicationFocus>(focused);
}

void CompositionRoot::OnDestroy() {
    // True for a duplicate, whose end must not clear the bus and routines of the genuine root.
    if (!_container) return;
    RoutineController::StopAllRoutines();
    SceneManager::Loaded().Unsubscribe(this);
    SceneManager::Unloaded().Unsubscribe(this);
    // Before ReleaseAll, so that services being released reach none of the old listeners and find
    // their own records already gone.
    EventController::RemoveAll();
    _container->ReleaseAll();
}

}  // namespace pipfort
