/*
 * Wraps a routine in an outer coroutine that steps it and checks a shared state between steps.
 * Pause, Resume and Stop change that state from outside, and Run acts on it once the current wait
 * is over. A task can be run once, from Ready.
 */
#include "app/routines/routine_task.h"

#include "engine/base/log.h"

namespace pipfort {
namespace {

const char* NameOf(RoutineState state) {
    // Indexed by the enum's value, so the names must keep its order.
    constexpr const char* kNames[] = {"Ready", "Running", "Paused", "Finished"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

RoutineTask::RoutineTask(Routine routine, std::string id, Unregister callback)
    : _routine(std::move(routine)), _id(std::move(id)), _callback(std::move(callback)) {}

void RoutineTask::Stop() {
    _state = RoutineState::Finished;
    _callback(_id, *this);
}

void RoutineTask::Pause() {
    if (_state == RoutineState::Running) _state = RoutineState::Paused;
}

void RoutineTask::Resume() {
    if (_state == RoutineState::Paused) _state = RoutineState::Running;
}

Routine RoutineTask::Run(std::shared_ptr<RoutineTask> task, std::function<void()> onComplete) {
    if (task->_state != RoutineState::Ready) {
        Log::Error("Unable to start a routine in state {}", NameOf(task->_state));
        co_return;
    }
    task->_state = RoutineState::Running;
    // Held here, so that the routine's frame goes with this one however long a caller keeps the task.
    Routine routine = std::move(task->_routine);
    while (routine.Step()) {
        co_await routine.CurrentWait();
        while (task->_state == RoutineState::Paused) co_await NextFrame();
        // A stop made during the wait or a pause ends the wrapper here, before another step.
        if (task->_state == RoutineState::Finished) co_return;
    }
    // Read before Stop, which sets Finished itself. A routine that stopped its own task in its
    // last step, or was orphaned, does not count as completed.
    const bool completed = task->_state != RoutineState::Finished && !routine.IsOrphaned();
    task->Stop();
    if (completed && onComplete) onComplete();
}

}  // namespace pipfort
