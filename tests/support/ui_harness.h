// An engine with an offscreen window, on a clock that the test steps. It fails the test if anything logs an
// exception, which includes every QML warning.
#pragma once

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "tests/support/stepped_engine.h"
#include "tools/robot/robot.h"

namespace pipfort {

struct UiHarness {
    static constexpr double kFrame = 1.0 / 60;

    explicit UiHarness(int width = 540, int height = 960) : window(width, height) {}
    ~UiHarness() {
        for (const LogEntry& entry : log.entries) EXPECT_NE(entry.type, LogType::Exception) << entry.message;
    }

    void RunFrame() {
        clock.Advance(kFrame);
        engine.RunFrame();
        window.Settle();
    }

    // A template under assets/qml, or at an absolute path, after its first frame.
    Object& Show(const std::string& view, std::function<void(Object&)> addComponents = {}) {
        Object& root = Object::Instantiate({{}, view, std::move(addComponents)});
        RunFrame();
        return root;
    }

    LogRecorder log;
    SteppedClock clock;
    OffscreenWindow window;
    Engine engine{{.clock = clock, .views = &window.Views()}};
    Robot player{window, [this] { RunFrame(); }};
};

// A template that belongs to the tests: "Pager" is tests/templates/Pager.qml.
inline std::string TestTemplate(const std::string& name) {
    return (std::filesystem::canonical(AssetPath("")).parent_path() / "tests/templates" / name).string();
}

}  // namespace pipfort
