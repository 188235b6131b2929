/*
 * Compares stored due times with the clock whenever it is polled.
 */
#include "net/timers.h"

#include "engine/runtime/time.h"

namespace pipfort {

void Countdown::Start(double seconds) {
    _due = Time::Real() + seconds;
}

bool Countdown::HasJustEnded() {
    if (!_due || Time::Real() < *_due) return false;
    Stop();
    return true;
}

void Heartbeat::Start() {
    NoteTraffic();
    _check.Start(kCheckPeriod);
}

void Heartbeat::NoteTraffic() {
    _pingTime = Time::Real() + HEARTBEAT_INTERVAL;
}

// With the last traffic at 12 s, a ping is due from 42 s on, but reported only at the next check.
bool Heartbeat::IsPingDue() {
    if (!_check.HasJustEnded()) return false;
    _check.Start(kCheckPeriod);
    if (Time::Real() < _pingTime) return false;
    NoteTraffic();
    return true;
}

}  // namespace pipfort
