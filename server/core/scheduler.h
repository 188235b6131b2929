// The server's time and timers, all on the injected clock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace pipfort {
class Clock;
}

namespace pipfort::server {

class Scheduler {
public:
    using TimerId = std::uint64_t;  // Never 0.

    explicit Scheduler(const Clock& clock);

    double Now() const;             // Seconds that never run backwards.
    std::int64_t UnixTime() const;  // Seconds since 1970, UTC.

    // The action runs once, from RunDue(). A failure in it is logged and stops nothing else.
    TimerId After(double seconds, std::function<void()> action);
    void Cancel(TimerId timer);  // Does nothing for a timer that has run, or for 0.
    void RunDue();

private:
    struct Timer {
        double due;
        std::function<void()> action;
    };

    const Clock& _clock;
    std::map<TimerId, Timer> _timers;
    TimerId _lastId = 0;
};

}  // namespace pipfort::server
