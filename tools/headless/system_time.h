// The system's clocks, for timing the game.
#pragma once

#include <ctime>

namespace pipfort {

// CLOCK_MONOTONIC reads the same in every process; the CPUTIME clocks stand still while others run.
inline double SecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace pipfort
