// The timers of the connections. They count real time on the engine's clock and are polled once per frame.
#pragma once

#include <optional>

namespace pipfort {

class Countdown {
public:
    void Start(double seconds);
    void Stop() { _due.reset(); }
    bool IsRunning() const { return _due.has_value(); }
    // True once, at the first call after the time is up.
    bool HasJustEnded();

private:
    std::optional<double> _due;
};

// Asks for a ping at the first periodic check after a spell without traffic.
class Heartbeat {
public:
    static constexpr double HEARTBEAT_INTERVAL = 30;
    static constexpr double kCheckPeriod = 5;

    void Start();
    void Stop() { _check.Stop(); }
    void NoteTraffic();
    // A true result counts as traffic.
    bool IsPingDue();

private:
    Countdown _check;
    double _pingTime = 0;
};

}  // namespace pipfort
