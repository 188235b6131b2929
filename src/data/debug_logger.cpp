/*
 * Passes messages to the engine log at three levels, each through Write, which puts a time stamp
 * in front and a font size around the text where one is set.
 */
#include "data/debug_logger.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace pipfort {
namespace {

void Write(LogType type, std::string_view message) {
    // The switch is tested for each message and before the styling, so a disabled logger formats
    // nothing.
    if (DebugLogger::IsEnabled) Log::Write(type, DebugLogger::ApplyStyle(message));
}

}  // namespace

void DebugLogger::Log(std::string_view message) {
    Write(LogType::Info, message);
}

void DebugLogger::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}

void DebugLogger::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

std::string DebugLogger::ApplyStyle(std::string_view message) {
    return ApplyStyle(message, SystemClock());
}

std::string DebugLogger::ApplyStyle(std::string_view message, const Clock& clock) {
    // The size tag wraps the message alone and leaves the stamp outside. At the default size there
    // is no tag.
    const std::string text = FontSize == DEFAULT_SIZE ? std::string(message)
                                                      : fmt::format("<size={}>{}</size>", FontSize, message);
    const CalendarTime now = ToCalendar(clock.UtcSeconds());
    // Padded with zeros to a fixed width: day 5 of month 3 starts the stamp as 05.03.
    return fmt::format("<i>{:02}.{:02}.{:04} {:02}:{:02}:{:02}</i> {}\n", now.day, now.month, now.year,
                       now.hour, now.minute, now.second, text);
}

}  // namespace pipfort
