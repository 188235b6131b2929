// The base of tests that need a device but not the whole game: the desktop platform on a temporary profile,
// an engine on a stepped clock, and everything that was logged.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include "platform/desktop/desktop_platform.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {

class DeviceTest : public testing::Test {
protected:
    DeviceTest();
    // Fails the test if anything threw into the engine.
    ~DeviceTest() override;

    // Ends the running application, if any, and starts one on the named profile.
    void Launch(const std::string& profile, platform::DesktopOptions options = {});
    void Quit();
    std::string ProfileFolder(const std::string& profile) const;

    // Runs frames and the in-process servers, with the clock standing still, until the condition holds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);

    long CountInLog(std::string_view text) const { return _log.Count(text); }

    SteppedClock clock;
    std::optional<Engine> engine;

private:
    QTemporaryDir _folder;
    std::optional<platform::DesktopPlatform> _platform;
    LogRecorder _log;
};

}  // namespace pipfort
