// Runs routines on one host that survives scene changes. Starting under an id stops the routine that runs
// under it. A member routine still ends with its own object (see Routine), without its completion action.
#pragma once

#include <functional>
#include <string>

#include "app/routines/routine_task.h"

namespace pipfort {

class RoutineController {
public:
    // The first step runs before this returns. Null when nothing was started.
    static RoutineTaskPtr StartRoutine(Routine routine, const std::string& id = {},
                                       std::function<void()> onComplete = {});
    // Ends neither the routines that components run themselves, nor tweens.
    static void StopAllRoutines();
    // Drops the id from the registry, unless a newer task holds it.
    static void Remove(const std::string& id, const RoutineTask& task);

    // The routines of one group run one after another. Routines have no name, so those without a group share
    // one.
    static void AddRoutineToQueue(Routine routine, const std::string& group = {});
    static void StopQueuedRoutines(const std::string& group = {});
    static void StopAllQueuedRoutines();

private:
    static Routine ProcessQueuedRoutine(std::string group);
};

}  // namespace pipfort
