/*
 * Keeps the events of the frame's phases and a queue of work that other threads fill under a
 * mutex.
 */
#include "engine/runtime/frame.h"

#include <array>
#include <mutex>

#include "engine/base/log.h"

namespace pipfort {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Empties the queue in one step, so the work runs without the lock: it may post more, which waits
// for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

}  // namespace

Event<>& OnFramePhase(FramePhase phase) {
    static std::array<Event<>, 3> phases;
    return phases.at(static_cast<std::size_t>(phase));
}

void PostToMainThread(std::function<void()> work) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void RunPostedWork() {
    for (const auto& work : TakePosted()) RunGuarded("posted work", work);
}

void DropPostedWork() {
    TakePosted();
}

}  // namespace pipfort
