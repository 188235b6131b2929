/*
 * Keeps timers in a map by id and runs those whose time has come whenever RunDue() is called.
 * Nothing fires between calls, so a timer can run late but not early.
 */
#include "server/core/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace pipfort::server {

Scheduler::Scheduler(const Clock& clock) : _clock(clock) {}

double Scheduler::Now() const {
    return _clock.Seconds();
}

std::int64_t Scheduler::UnixTime() const {
    return _clock.UtcSeconds();
}

Scheduler::TimerId Scheduler::After(double seconds, std::function<void()> action) {
    _timers.emplace(++_lastId, Timer{Now() + seconds, std::move(action)});
    return _lastId;
}

void Scheduler::Cancel(TimerId timer) {
    _timers.erase(timer);
}

// Ids are gathered first because actions may add or cancel timers, which would upset a loop over
// the map. A timer added by an action waits for the next call, even with a delay of 0.
void Scheduler::RunDue() {
    const double now = Now();
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : _timers) {
        if (timer.due <= now) due.emplace_back(timer.due, id);
    }
    // Timers due at the same time run in the order of their ids, thus as they were added.
    std::ranges::sort(due);

    for (const auto& [time, id] : due) {
        // An earlier action may have cancelled this one.
        if (auto timer = _timers.extract(id)) RunGuarded("a server timer", timer.mapped().action);
    }
}

}  // namespace pipfort::server
