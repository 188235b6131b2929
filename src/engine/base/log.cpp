#include "engine/base/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace pipfort {
namespace {

struct LogState {
    std::recursive_mutex mutex;  // A hook may write to the log.
    std::map<int, Log::Hook> hooks;
    int nextHookId = 1;
    LogType printLevel = LogType::Info;
};

LogState& State() {
    // Never freed, so that destructors of statics can still log.
    static auto* state = new LogState;
    return *state;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Info: return "info";
        case LogType::Warning: return "warning";
        case LogType::Error: return "error";
        case LogType::Exception: break;
    }
    return "exception";
}

void Print(const LogEntry& entry) {
    std::string line = fmt::format("[{}] {}", Label(entry.type), entry.message);
    if (!entry.trace.empty()) line += fmt::format(" (in {})", entry.trace);
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Exception(const std::exception& failure, std::string_view trace) {
    Write(LogType::Exception, failure.what(), trace);
}

void Log::Write(LogType type, std::string message, std::string_view trace) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const LogEntry entry{type, std::move(message), std::string(trace)};
    if (type >= state.printLevel) Print(entry);
    const auto hooks = state.hooks;
    for (const auto& [id, hook] : hooks) hook(entry);
}

void Log::SetPrintLevel(LogType lowest) {
    const std::lock_guard lock(State().mutex);
    State().printLevel = lowest;
}

int Log::AddHook(Hook hook) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.hooks.emplace(state.nextHookId, std::move(hook));
    return state.nextHookId++;
}

void Log::RemoveHook(int id) {
    const std::lock_guard lock(State().mutex);
    State().hooks.erase(id);
}

}  // namespace pipfort
