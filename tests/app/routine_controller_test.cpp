/*
 * Checks how routines are started, replaced, paused, stopped and queued. Each routine writes its
 * letter to a page once a frame, and the finish callback adds a dot, so the final text tells who
 * ran, for how long and who reached the end.
 */
#include "app/routines/routine_controller.h"

#include <gmock/gmock.h>

#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

// Writes its letter once a frame.
Routine Write(std::string* page, char letter, int times, std::function<void()> afterEach = {}) {
    for (int i = 0; i < times; ++i) {
        *page += letter;
        if (afterEach) afterEach();
        co_await NextFrame();
    }
}

struct Routines : testing::Test, SteppedEngine {
    RoutineTaskPtr Start(char letter, int times, const std::string& id = {}) {
        return RoutineController::StartRoutine(Write(&page, letter, times), id, [this] { page += '.'; });
    }

    std::string page;
};

// A routine writes its first letter within the start call itself, hence "ab" before any frame.
// Stopping the replaced task again must not free the ID that b now holds; otherwise c would not
// replace b, whose letters would go on appearing.
TEST_F(Routines, AnIdBelongsToItsNewestTaskEvenWhenAnOlderOneIsStoppedAgain) {
    const auto first = Start('a', 9, "id");
    Start('b', 9, "id");
    EXPECT_EQ(first->State(), RoutineState::Finished);
    first->Stop();
    Start('c', 2, "id");
    Frames(5);
    EXPECT_EQ(page, "abcc.");
}

// The replacement happens while the first routine is still inside its first step.
TEST_F(Routines, ARoutineMayReplaceItself) {
    RoutineController::StartRoutine(Write(&page, 'a', 9, [this] { Start('b', 2, "id"); }), "id");
    Frames(5);
    EXPECT_EQ(page, "abb.");
}

TEST_F(Routines, APausedTaskWaits) {
    const auto task = Start('a', 2);
    task->Pause();
    Frames(5);
    EXPECT_EQ(page, "a");
    task->Resume();
    Frames(5);
    // Pausing a finished task must leave its state at Finished.
    task->Pause();
    EXPECT_EQ(page, "aa.");
    EXPECT_EQ(task->State(), RoutineState::Finished);
}

// Only c, started after the stop, goes on. The state of the old task still reads Running, so it
// does not tell whether a task is being stepped. Starting an empty routine returns no task.
TEST_F(Routines, StopAllWorksFromInsideARoutineAndSparesLaterOnes) {
    const auto old = Start('a', 9, "id");
    RoutineController::StartRoutine(Write(&page, 'b', 9, [this] {
        RoutineController::StopAllRoutines();
        Start('c', 2, "id");
    }));
    Frames(5);
    EXPECT_EQ(page, "abcc.");
    EXPECT_EQ(old->State(), RoutineState::Running);
    EXPECT_FALSE(RoutineController::StartRoutine({}));
}

TEST_F(Routines, AGroupRunsOneAfterAnother) {
    for (const char letter : {'a', 'b', 'c'})
        RoutineController::AddRoutineToQueue(Write(&page, letter, 2), "group");
    Frames(2);
    // Clears what has not begun: b still writes both its letters, c none.
    RoutineController::StopQueuedRoutines("group");
    Frames(9);
    EXPECT_EQ(page, "aabb");
}

}  // namespace
}  // namespace pipfort
