/*
 * Checks the text that the logger builds and when it passes a message on. FontSize and IsEnabled
 * are static, so what one test leaves in them reaches the next.
 */
#include "data/debug_logger.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace pipfort {
namespace {

TEST(DebugLogger, StampsInUtcAndSizesOnlyTheMessage) {
    // The instant is 14:05:09 in UTC; three hours added would show as 17:05:09.
    const SteppedClock clock(1'612'361'109'000, 3 * 3600);
    EXPECT_EQ(DebugLogger::ApplyStyle("abc", clock), "<i>03.02.2021 14:05:09</i> abc\n");
    DebugLogger::FontSize = 16;
    EXPECT_EQ(DebugLogger::ApplyStyle("abc", clock), "<i>03.02.2021 14:05:09</i> <size=16>abc</size>\n");
    DebugLogger::FontSize = DebugLogger::DEFAULT_SIZE;
}

TEST(DebugLogger, ReachesTheLogOnlyWhileEnabled) {
    std::vector<LogType> levels;
    const int hook = Log::AddHook([&](const LogEntry& entry) { levels.push_back(entry.type); });
    for (const bool enabled : {false, true}) {
        DebugLogger::IsEnabled = enabled;
        DebugLogger::Log("a");
        DebugLogger::LogWarning("b");
        DebugLogger::LogError("c");
    }
    // The hook writes to `levels` by reference, so it must go before that vector does.
    Log::RemoveHook(hook);
    EXPECT_THAT(levels, testing::ElementsAre(LogType::Info, LogType::Warning, LogType::Error));
}

}  // namespace
}  // namespace pipfort
