#include "engine/runtime/time.h"

#include <algorithm>
#include <atomic>

namespace pipfort {
namespace {

// After a stall the game goes on from where it was, instead of letting mobs jump down their lanes.
constexpr double kLongestFrame = 0.25;

std::atomic<const Clock*> source = nullptr;
double lastTick = 0;

}  // namespace

const Clock& Time::Source() {
    static const SystemClock machine;
    const Clock* clock = source;
    return clock ? *clock : machine;
}

void Time::Reset(const Clock* clock) {
    source = clock;
    lastTick = Real();
    _delta = 0;
    _now = 0;
    _frame = 0;
}

void Time::Tick() {
    const double real = Real();
    const double delta = std::min(real - lastTick, kLongestFrame);
    lastTick = real;
    _delta = static_cast<float>(delta);
    _now += delta;
    ++_frame;
}

}  // namespace pipfort
