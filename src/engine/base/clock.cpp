/*
 * Derives game time and date from the machine's clocks or from a count advanced by hand.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace pipfort {
namespace {

// Unlike the system clock, this one does not jump when the machine's date is set.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t MachineUtcMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

SystemClock::SystemClock(double speed) : _speed(speed), _start(SteadySeconds()) {}

double SystemClock::Seconds() const {
    return (SteadySeconds() - _start) * _speed;
}

std::int64_t SystemClock::UtcMilliseconds() const {
    // Only the surplus over real time is added: at speed 60, 10 real seconds gain 590, so the date
    // moves 600. At speed 1 it is the machine's date.
    const double gained = (SteadySeconds() - _start) * (_speed - 1);
    return MachineUtcMilliseconds() + std::llround(gained * 1000);
}

int SystemClock::UtcOffsetSeconds() const {
    const std::time_t now = UtcSeconds();
    std::tm local{};
    // Fills a local buffer, unlike localtime, whose shared one would not do for several threads.
    localtime_r(&now, &local);
    return static_cast<int>(local.tm_gmtoff);
}

SteppedClock::SteppedClock() : SteppedClock(MachineUtcMilliseconds()) {}

SteppedClock::SteppedClock(std::int64_t utcMilliseconds, int utcOffsetSeconds)
    : _utcStart(utcMilliseconds), _utcOffsetSeconds(utcOffsetSeconds) {}

std::int64_t SteppedClock::UtcMilliseconds() const {
    // Rounds the total, not each step, so errors do not pile up.
    return _utcStart + std::llround(_seconds * 1000);
}

CalendarTime ToCalendar(std::int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    // The C library counts years from 1900 and months from 0.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace pipfort
