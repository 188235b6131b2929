// The handle of a routine that RoutineController runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/routine.h"

namespace pipfort {

enum class RoutineState { Ready = 0, Running = 1, Paused = 2, Finished = 3 };

class RoutineTask : public std::enable_shared_from_this<RoutineTask> {
public:
    using Unregister = std::function<void(const std::string& id, const RoutineTask& task)>;

    RoutineTask(Routine routine, std::string id, Unregister callback);

    RoutineState State() const { return _state; }
    // The routine takes no further step, and its completion action never runs.
    void Stop();
    void Pause();
    void Resume();

    // The wrapping routine, for the host to run.
    Routine Start(std::function<void()> onComplete) { return Run(shared_from_this(), std::move(onComplete)); }

private:
    static Routine Run(std::shared_ptr<RoutineTask> task, std::function<void()> onComplete);

    RoutineState _state = RoutineState::Ready;
    Routine _routine;
    std::string _id;
    Unregister _callback;
};

using RoutineTaskPtr = std::shared_ptr<RoutineTask>;

inline void StopIfAny(const RoutineTaskPtr& task) {
    if (task) task->Stop();
}

}  // namespace pipfort
