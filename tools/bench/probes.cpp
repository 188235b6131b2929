/*
 * Sets up Qt and the game for the probes and turns raw samples and kernel counters into figures. A
 * probe with a window calls MakeWindowApplication before it creates one; EnterMenu then brings the
 * game to the menu, and AwaitAndTap works the buttons from there. A wait that fails, a missing
 * window or an empty sample list ends in an exception rather than a false figure.
 */
#include "tools/bench/probes.h"

#include <algorithm>

#include <QGuiApplication>
#include <QQuickWindow>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/qt/game_window.h"

namespace pipfort::bench {

HeadlessOptions OptionsOf(const Json& task) {
    return {.profileFolder = task.at("profile"),
            .serverUrl = task.at("server"),
            .isShown = task.value("isShown", false)};
}

void MakeWindowApplication() {
    GameWindow::ConfigureQt();
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    qputenv("QSG_NO_VSYNC", "1");
    // Static because Qt keeps referring to the count and the arguments for as long as the
    // application lives.
    static int count = 1;
    static char name[] = "pipfort-bench";
    static char* arguments[] = {name, nullptr};
    // Never freed: Qt's own statics do not survive being torn down among the program's.
    [[maybe_unused]] static const auto* application = new QGuiApplication(count, arguments);
}

QQuickWindow& ShownWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible()) return *quick;
    }
    throw std::logic_error("no window is shown");
}

void EnterMenu(HeadlessGame& game) {
    game.Start();
    game.Player().Await("PvPButton", kPatienceSeconds);
}

void AwaitAndTap(HeadlessGame& game, const std::string& name) {
    game.Player().Await(name, kPatienceSeconds);
    game.Player().Tap(name);
}

Json Spread(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&](std::size_t percent) {
        // Rounds down to a real sample: of 200, p99 is index 199 * 99 / 100 = 197.
        return samples.at((samples.size() - 1) * percent / 100);
    };
    return {{"median", percentile(50)}, {"p99", percentile(99)}, {"worst", percentile(100)}};
}

double ResidentMegabytes() {
    const std::string sizes = ReadFile("/proc/self/statm").value();
    // The second field holds the resident pages; stod skips the blank before it.
    const double pages = std::stod(sizes.substr(sizes.find(' ')));
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace pipfort::bench
