/*
 * Runs routines on one persistent host object, so they do not depend on the scene that started
 * them. A routine may carry an id, under which at most one task is kept, or wait in a named group
 * whose members run one after another. Every operation fetches the host first and does nothing
 * when there is none.
 */
#include "app/routines/routine_controller.h"

#include <deque>
#include <map>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/scene/component.h"

namespace pipfort {
namespace {

class RoutineManager : public Component {
public:
    using Component::Component;

    std::map<std::string, RoutineTaskPtr> tasks;
    std::map<std::string, std::deque<Routine>> queuedGroups;
    RoutineTaskPtr processQueuedRoutine;

private:
    void OnCreate() override { Owner().MakePersistent(); }
};

// Made at its first use; null once the application is ending.
RoutineManager* Host() {
    // The handle turns null when the object is destroyed, so a later call makes a new host while
    // the engine is still running.
    static Ref<RoutineManager> host;
    if (!host && Engine::IsRunning()) host = Object::Create("RoutineManager").Add<RoutineManager>();
    return host.Get();
}

}  // namespace

RoutineTaskPtr RoutineController::StartRoutine(Routine routine, const std::string& id,
                                               std::function<void()> onComplete) {
    RoutineManager* host = Host();
    if (!host) return nullptr;
    if (!routine) {
        Log::Error("Coroutine is null");
        return nullptr;
    }
    auto task = std::make_shared<RoutineTask>(std::move(routine), id, &RoutineController::Remove);
    // The new task takes the place in the map before the old one is stopped, so the old one's
    // removal no longer finds itself there. An empty id is not tracked and replaces nothing.
    if (!id.empty()) StopIfAny(std::exchange(host->tasks[id], task));
    host->StartRoutine(task->Start(std::move(onComplete)));
    return task;
}

void RoutineController::StopAllRoutines() {
    RoutineManager* host = Host();
    if (!host) return;
    StopAllQueuedRoutines();
    host->tasks.clear();
    // A dropped task keeps its state, and would otherwise pass for one that still drains the queues.
    host->processQueuedRoutine.reset();
    host->StopRoutines();
    Log::Error("All routines are stopped");
}

void RoutineController::Remove(const std::string& id, const RoutineTask& task) {
    RoutineManager* host = Host();
    if (!host || id.empty()) return;
    const auto entry = host->tasks.find(id);
    // The id alone is not enough: if task B has replaced task A under the same id, A's late
    // removal must leave B's entry alone.
    if (entry != host->tasks.end() && entry->second.get() == &task) host->tasks.erase(entry);
}

void RoutineController::AddRoutineToQueue(Routine routine, const std::string& group) {
    RoutineManager* host = Host();
    if (!host) return;
    host->queuedGroups[group].push_back(std::move(routine));
    // One routine drains the queue, so a new one starts only when none exists or the last has
    // finished. Otherwise queued routines would overlap.
    if (!host->processQueuedRoutine || host->processQueuedRoutine->State() == RoutineState::Finished) {
        host->processQueuedRoutine = StartRoutine(ProcessQueuedRoutine(group));
    }
}

// The group is taken by value, because the coroutine outlives the call and a reference could
// dangle after the first suspension.
Routine RoutineController::ProcessQueuedRoutine(std::string group) {
    // Host and queue are looked up anew on each pass, since either may have gone while the last
    // routine was awaited.
    while (Host() && !Host()->queuedGroups[group].empty()) {
        auto& queue = Host()->queuedGroups[group];
        // Taken out before the wait, so clearing the queue meanwhile cannot destroy the routine
        // that is running.
        Routine next = std::move(queue.front());
        queue.pop_front();
        co_await std::move(next);
    }
    co_await NextFrame();
}

void RoutineController::StopQueuedRoutines(const std::string& group) {
    RoutineManager* host = Host();
    if (!host || !host->queuedGroups.contains(group)) return;
    Log::Info("Queued routines are stopped");
    // Drops only the routines still waiting. The one in progress has already left the queue and
    // runs on to its end.
    host->queuedGroups[group].clear();
}

void RoutineController::StopAllQueuedRoutines() {
    if (RoutineManager* host = Host()) host->queuedGroups.clear();
}

}  // namespace pipfort
