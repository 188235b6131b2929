// Log lines of the server layer, and the masking that keeps credentials out of them.
#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "data/debug_logger.h"
#include "data/value.h"

namespace pipfort {

inline constexpr std::string_view kCredentialMask = "*****";

// The record as JSON, or "null", with every credential masked at any depth.
std::string MaskedJson(const Record& record);

// A random number that tells the log lines of two objects of one class apart.
int DrawInstanceId();

constexpr std::string_view TrueOrFalse(bool flag) {
    return flag ? "True" : "False";
}

struct NetLog {
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        DebugLogger::Log(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        DebugLogger::LogWarning(fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        DebugLogger::LogError(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Runs `body`; a failure is logged as `prefix` followed by its message, and goes no further.
    template <class Body>
    static void Guard(std::string_view prefix, const Body& body) {
        try {
            body();
        } catch (const std::exception& failure) {
            Error("{}{}", prefix, failure.what());
        }
    }
};

}  // namespace pipfort
