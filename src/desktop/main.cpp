// pipfort: the game in a window.
#include <random>

#include <QGuiApplication>
#include <QStandardPaths>
#include <fmt/format.h>

#include "desktop/game_host.h"
#include "engine/base/command_line.h"
#include "engine/qt/game_window.h"

namespace pipfort {
namespace {

constexpr const char* kLocalServer = "http://127.0.0.1:8480";

const ProgramDescription kProgram{
    "pipfort",
    "Pipfort, a tower defence game for two in which the towers are dice.",
    {{"profile", "NAME", "the player on this machine (default: default)"},
     {"server", "URL", fmt::format("the server to play on (default: {})", kLocalServer)},
     {"social", "NAME", "the sandbox social network's user (default: one for each profile)"}}};

// The name becomes one folder of the path, so separators and dots are refused. The empty name
// needs its own test, because all_of is true for it. The parameter is an unsigned char because
// isalnum is undefined for negative values.
std::string ProfileFolder(const std::string& name) {
    const auto allowed = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    if (name.empty() || !std::ranges::all_of(name, allowed)) {
        throw std::runtime_error("a profile's name is made of Latin letters, digits, '-' and '_'");
    }
    // The generic location does not contain the application's name, so the path adds it, and it
    // can be asked for before the application object exists.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.toStdString() + "/pipfort/profiles/" + name;
}

// Qt would abort instead.
void RequireDisplay() {
    // One variable that is set and not empty is enough, so QT_QPA_PLATFORM=offscreen passes
    // without a display.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                            qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("there is no display to open the window on");
    }
}

// A bad profile name, a bad address or a missing display is reported before Qt starts. The locals
// are then destroyed in reverse, so the host goes before the window, the clock and the application
// that it was built on.
int Play(const CommandLine& commandLine, char** argv) {
    const platform::DesktopOptions options{
        .profileFolder = ProfileFolder(commandLine.Text("profile", "default")),
        .serverUrl = CheckedServerUrl(commandLine.Text("server", kLocalServer)),
        .socialIdentity = commandLine.Text("social"),
        .useKeyring = true};
    RequireDisplay();
    GameWindow::ConfigureQt();
    // Qt sees only the program's name, not the game's options. It keeps a reference to this count,
    // which must therefore outlive the application object.
    int qtArgumentCount = 1;
    const QGuiApplication application(qtArgumentCount, argv);
    const SystemClock clock;
    GameWindow window("Pipfort");
    GameHost host(options, clock, window.Views(), std::random_device()());
    host.Start();
    window.Run(host.GetEngine());
    return 0;
}

}  // namespace
}  // namespace pipfort

int main(int argc, char** argv) {
    return pipfort::RunProgram(pipfort::kProgram, argc, argv,
                               [argv](const auto& commandLine) { return pipfort::Play(commandLine, argv); });
}
