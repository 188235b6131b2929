/*
 * Gives a test one engine on one desktop platform at a time. Launch takes down the previous pair
 * before it builds the next, the constructor starts on profile "a", and the destructor quits
 * before it counts what was logged.
 */
#include "tests/support/device_test.h"

#include "engine/base/log.h"
#include "tests/support/local_server.h"

namespace pipfort {

DeviceTest::DeviceTest() {
    EnsureQtApplication();
    Log::SetPrintLevel(LogType::Exception);
    Launch("a");
}

DeviceTest::~DeviceTest() {
    Quit();
    EXPECT_EQ(_log.Exceptions(), 0);
    EXPECT_EQ(CountInLog("dead handle"), 0);
    if (!HasFailure()) return;
    for (const LogEntry& entry : _log.entries) fmt::print(stderr, "{}\n", entry.message);
}

void DeviceTest::Launch(const std::string& profile, platform::DesktopOptions options) {
    Quit();
    options.profileFolder = ProfileFolder(profile);
    _platform.emplace(options);
    engine.emplace(
        EngineOptions{.clock = clock, .preferencesFile = options.profileFolder + "/preferences.json"});
}

void DeviceTest::Quit() {
    // The engine goes before the platform, the reverse of the order in which Launch makes them.
    engine.reset();
    _platform.reset();
}

std::string DeviceTest::ProfileFolder(const std::string& profile) const {
    return _folder.path().toStdString() + "/" + profile;
}

bool DeviceTest::RunUntil(const std::function<bool()>& condition) {
    return PumpEventsUntil(condition, [this] { engine->RunFrame(); });
}

}  // namespace pipfort
