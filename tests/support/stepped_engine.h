// An engine that draws nothing, on a clock that the test steps, with the log kept for a look.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/runtime/engine.h"

namespace pipfort {

// Runs an engine frame by frame on a manual clock while a log hook collects every entry. The hook
// captures the recorder's address, hence no copying, and is removed in the destructor.
class LogRecorder {
public:
    LogRecorder() : _hook(Log::AddHook([this](const LogEntry& entry) { entries.push_back(entry); })) {}
    LogRecorder(const LogRecorder&) = delete;
    ~LogRecorder() { Log::RemoveHook(_hook); }

    long Count(std::string_view text) const {
        return std::ranges::count_if(entries,
                                     [&](const LogEntry& entry) { return Contains(entry.message, text); });
    }
    long Exceptions() const { return std::ranges::count(entries, LogType::Exception, &LogEntry::type); }

    std::vector<LogEntry> entries;

private:
    int _hook;
};

struct SteppedEngine {
    static constexpr double kFrame = 1.0 / 60;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.RunFrame();
        }
    }
    // The small addition guards against rounding: 0.1 s is six frames, even if the division gives
    // 5.9999. Part frames are dropped, so 0.01 s runs none.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.001)); }

    // First here, so it is destroyed last and also records what the engine logs while starting and
    // stopping.
    LogRecorder log;
    SteppedClock clock;
    Engine engine{{clock}};
};

}  // namespace pipfort
