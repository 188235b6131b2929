// The logger of the server layer: it stamps each line with the UTC time and can be switched off as a whole.
// Any thread may call it.
#pragma once

#include <string>
#include <string_view>

namespace pipfort {

class Clock;

class DebugLogger {
public:
    static constexpr int DEFAULT_SIZE = 12;
    static inline bool IsEnabled = true;
    static inline int FontSize = DEFAULT_SIZE;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Log lines are stamped by the machine's clock, so that they match the logs of other programs.
    static std::string ApplyStyle(std::string_view message);
    static std::string ApplyStyle(std::string_view message, const Clock& clock);
};

}  // namespace pipfort
