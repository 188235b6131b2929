// The process-wide log: standard error plus hooks that see every entry. Safe from any thread.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace pipfort {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
    std::string trace;  // For an exception: what was running when it was thrown.
};

class Log {
public:
    using Hook = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Exception(const std::exception& failure, std::string_view trace);
    static void Write(LogType type, std::string message, std::string_view trace = {});

    // Entries below `lowest` are not printed; hooks still see them.
    static void SetPrintLevel(LogType lowest);

    static int AddHook(Hook hook);
    static void RemoveHook(int id);
};

// Runs `body`, and logs a failure instead of passing it on. False when it failed.
template <class Body>
bool RunGuarded(std::string_view what, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& failure) {
        Log::Exception(failure, what);
        return false;
    }
}

}  // namespace pipfort
