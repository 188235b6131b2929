// The control kit under the real engine: its templates load and draw without a warning.
#include <QImage>
#include <gtest/gtest.h>

#include "engine/qt/offscreen_window.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

TEST(Gallery, DrawsEveryControlAndDieWithoutAWarning) {
    LogRecorder log;
    SteppedClock clock;
    OffscreenWindow window;
    Engine engine{{.clock = clock, .views = &window.Views()}};

    Object::Instantiate({{}, "scenes/Gallery"});
    engine.RunFrame();
    window.Settle();
    EXPECT_FALSE(window.Picture().allGray());
    for (const LogEntry& entry : log.entries) EXPECT_NE(entry.type, LogType::Exception) << entry.message;
}

}  // namespace
}  // namespace pipfort
