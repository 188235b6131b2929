// The time of the current frame. Game time is the sum of the frame times, which are capped, so it stands
// still in the background and during a stall; real time is the clock's.
#pragma once

#include <cstdint>

#include "engine/base/clock.h"

namespace pipfort {

class Time {
public:
    static float Delta() { return _delta; }
    static double Now() { return _now; }
    static std::uint64_t Frame() { return _frame; }

    static double Real() { return Source().Seconds(); }
    static std::int64_t UtcSeconds() { return Source().UtcSeconds(); }
    // Local time as seconds since 1970, for ToCalendar.
    static std::int64_t LocalSeconds() { return UtcSeconds() + Source().UtcOffsetSeconds(); }
    // The machine's clock while there is no engine.
    static const Clock& Source();

private:
    friend class Engine;

    static void Reset(const Clock* clock);
    static void Tick();

    static inline float _delta = 0;
    static inline double _now = 0;
    static inline std::uint64_t _frame = 0;
};

}  // namespace pipfort
