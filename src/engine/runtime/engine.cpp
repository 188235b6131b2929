/*
 * Sets up the state that the whole process shares, advances it frame by frame and takes it down
 * again. The Engine holds no data itself: the clock, preferences, scene tree and pause flag are
 * static, so a second engine is refused. Code elsewhere relies on the order of steps in RunFrame.
 */
#include "engine/runtime/engine.h"

#include "engine/base/log.h"
#include "engine/motion/animator.h"
#include "engine/motion/contacts.h"
#include "engine/motion/tween.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/localization.h"
#include "engine/runtime/preferences.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_tree.h"

namespace pipfort {
namespace {

bool running = false;

void RunPhase(FramePhase phase) {
    RunGuarded("a frame phase", [phase] { OnFramePhase(phase).Raise(); });
}

}  // namespace

Event<bool>& Application::PauseChanged() {
    static Event<bool> event;
    return event;
}

Engine::Engine(const EngineOptions& options) {
    // Checked before anything is touched, so a refused engine leaves the running one's state as it
    // was.
    if (running) throw std::logic_error("an engine is running already");
    Time::Reset(&options.clock);
    Random::Seed(options.seed);
    Preferences::Open(options.preferencesFile);
    // Reads the remembered language, so the preferences must be open.
    Localization::RestoreLanguage();
    SceneTree::Get().views = options.views;
    Application::_paused = false;
    Application::quitRequested = false;
    // Last, because a constructor that throws gets no destructor call, and the flag would then
    // stay set.
    running = true;
}

Engine::~Engine() {
    // First, so that code called during the shutdown already sees IsRunning() as false.
    running = false;
    SceneManager::Shutdown();
    RoutineRunner::Clear();
    Tween::Clear();
    DropPostedWork();
    // After the scene has gone, so that what its destruction changed is saved too.
    Preferences::Save();
    SceneTree::Get().views = nullptr;
    Time::Reset(nullptr);
}

bool Engine::IsRunning() {
    return running;
}

void Engine::RunFrame() {
    if (Application::IsPaused()) return;
    SceneTree& tree = SceneTree::Get();
    Time::Tick();
    ++tree.layoutEpoch;

    SceneManager::Advance();
    RunPostedWork();
    RunPhase(FramePhase::Network);
    tree.RunStartHooks();
    tree.RunUpdates();
    Contacts::Update();
    // The ordinary routines; the call with true, after the animations, serves those that wait for
    // the end of the frame.
    RoutineRunner::Resume(false);
    Animator::AdvanceAll();
    Tween::AdvanceAll();
    RunPhase(FramePhase::Animation);
    RoutineRunner::Resume(true);
    RunPhase(FramePhase::End);
    tree.FreeDestroyed();
    Preferences::Save();
    if (tree.views) tree.views->GoOnMakingReady();
}

void Engine::SetPaused(bool paused) {
    if (paused == Application::IsPaused()) return;
    // Set before the notices, so that whoever hears them reads the new state.
    Application::_paused = paused;
    SceneTree::Get().NotifyPause(paused);
    RunGuarded("a pause notice", [paused] { Application::PauseChanged().Raise(paused); });
    // An application in the background may be killed without another word.
    Preferences::Save();
}

void Engine::SetFocused(bool focused) {
    SceneTree::Get().NotifyFocus(focused);
}

}  // namespace pipfort
