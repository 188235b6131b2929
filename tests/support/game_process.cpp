/*
 * Starts the server and the game as child processes and steers the game through lines of text. A
 * command goes out by Send and its answer comes back through Receive as one line of JSON; Try
 * pairs the two, and Do turns an answer that is not "ok" into an exception. The server's URL is
 * read from its greeting, and a game that is given that server gets the URL on its command line.
 */
#include "tests/support/game_process.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace pipfort {

ServerProcess::ServerProcess(double speed, std::vector<std::string> moreArguments)
    : _speed(speed), _moreArguments(std::move(moreArguments)) {
    Start();
}

void ServerProcess::Start() {
    constexpr std::string_view kGreeting = "listening on ";
    const std::string port = _url.empty() ? "0" : _url.substr(_url.rfind(':') + 1);
    std::vector<std::string> arguments = {"--data", DataFolder(), "--port",
                                          port,     "--speed",    fmt::to_string(_speed)};
    arguments.insert(arguments.end(), _moreArguments.begin(), _moreArguments.end());
    // The new process is made before the assignment below would destroy the old one, so without
    // this both would want the same port and data folder at once.
    Stop();
    _process = std::make_unique<ChildProcess>("pipfort-server", arguments);
    const std::string line = _process->ReadLine().value_or("");
    if (!line.starts_with(kGreeting))
        throw std::runtime_error("the server did not start:\n" + _process->LogTail());
    _url = line.substr(kGreeting.size());
}

GameProcess::GameProcess(GameOptions options) : _options(std::move(options)) {
    // The folder lasts as long as this object, so Restart finds the same profile again.
    if (_options.profile.empty()) _options.profile = _folder.Path();
    Launch();
}

GameProcess::~GameProcess() {
    Quit();
}

void GameProcess::Launch() {
    std::vector<std::string> arguments = {"--profile", _options.profile, "--seed",
                                          fmt::to_string(_options.seed)};
    if (!_options.language.empty()) arguments.insert(arguments.end(), {"--language", _options.language});
    if (const ServerProcess* server = _options.server) {
        arguments.insert(arguments.end(),
                         {"--server", server->Url(), "--speed", fmt::to_string(server->Speed())});
    }
    arguments.insert(arguments.end(), _options.moreArguments.begin(), _options.moreArguments.end());
    _process = std::make_unique<ChildProcess>("pipfort-drive", arguments);
}

GameProcess::Json GameProcess::Try(const std::string& command) {
    Send(command);
    return Receive(command);
}

GameProcess::Json GameProcess::Receive(const std::string& command) {
    if (const std::optional<std::string> line = _process->ReadLine()) return Json::parse(*line);
    throw std::runtime_error(
        fmt::format("the game did not answer \"{}\"; its log ends:\n{}", command, _process->LogTail()));
}

GameProcess::Json GameProcess::Do(const std::string& command) {
    Json answer = Try(command);
    // An answer without "ok" reads as null here and so counts as a failure too.
    if (answer["ok"] == true) return answer;
    throw std::runtime_error(fmt::format("\"{}\" failed: {}; the log ends:\n{}", command,
                                         answer.value("error", ""), _process->LogTail()));
}

void GameProcess::Step(double seconds) {
    Do(fmt::format("step {}", seconds));
}

void GameProcess::Await(const std::string& name, double seconds) {
    Do(fmt::format("await {} {}", name, seconds));
}

void GameProcess::AwaitGone(const std::string& name, double seconds) {
    Do(fmt::format("gone {} {}", name, seconds));
}

bool GameProcess::StepUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double kStride = 0.25;
    // The condition is looked at before the first step and once more after the last: 1 second
    // gives four steps and five looks, at 0, 0.25, 0.5, 0.75 and 1.
    for (double waited = 0; !condition(); waited += kStride) {
        if (waited >= seconds) return false;
        Step(kStride);
    }
    return true;
}

void GameProcess::Tap(const std::string& name) {
    Await(name);
    Do("tap " + name);
}

void GameProcess::Quit() {
    // A game that was killed or has already quit is left alone, so the destructor may follow an
    // explicit Quit without judging the exit code again.
    if (!_process->IsRunning()) return;
    EXPECT_EQ(_process->Finish(), 0) << "the game did not exit cleanly; its log ends:\n"
                                     << _process->LogTail();
}

void GameProcess::Restart() {
    Quit();
    Launch();
}

}  // namespace pipfort
