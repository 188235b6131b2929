// The source of time. Game and server read no other, so a test can run hours in a moment.
#pragma once

#include <atomic>
#include <cstdint>

namespace pipfort {

// Readable from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the clock was made; never goes back.
    virtual double Seconds() const = 0;
    // Milliseconds since 1970-01-01 UTC.
    virtual std::int64_t UtcMilliseconds() const = 0;
    // What local time is ahead of UTC.
    virtual int UtcOffsetSeconds() const = 0;

    std::int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
};

// The machine's clock, running `speed` times as fast from the moment it is made.
class SystemClock final : public Clock {
public:
    explicit SystemClock(double speed = 1);

    double Seconds() const override;
    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds() const override;

private:
    double _speed;
    double _start;
};

// A clock that stands still until it is advanced.
class SteppedClock final : public Clock {
public:
    // Starts at the machine's date unless given one.
    SteppedClock();
    explicit SteppedClock(std::int64_t utcMilliseconds, int utcOffsetSeconds = 0);

    void Advance(double seconds) { _seconds += seconds; }

    double Seconds() const override { return _seconds; }
    std::int64_t UtcMilliseconds() const override;
    int UtcOffsetSeconds() const override { return _utcOffsetSeconds; }

private:
    std::atomic<double> _seconds = 0;
    std::int64_t _utcStart;
    int _utcOffsetSeconds;
};

struct CalendarTime {
    int year, month, day, hour, minute, second;
};

// The date and time of day of a count of seconds since 1970; add the UTC offset first for local time.
CalendarTime ToCalendar(std::int64_t seconds);

}  // namespace pipfort
