// The real game, and the real server, as processes of their own for a scenario to steer.
//
//     GameProcess game;
//     game.Await("MainScene");
//     game.Tap("ShopTab");
//     EXPECT_EQ(game.Text("Coins"), "100");
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/child_process.h"

namespace pipfort {

class ServerProcess {
public:
    // Give its games the same speed.
    explicit ServerProcess(double speed = 1, std::vector<std::string> moreArguments = {});

    const std::string& Url() const { return _url; }
    double Speed() const { return _speed; }
    std::string DataFolder() const { return _folder.Path(); }

    // Stop kills it. Start brings it back with the same data and port.
    void Stop() { _process.reset(); }
    void Start();

private:
    double _speed;
    std::vector<std::string> _moreArguments;
    TemporaryFolder _folder;
    std::string _url;
    std::unique_ptr<ChildProcess> _process;
};

struct GameOptions {
    // Empty: a fresh one. A game's own server keeps its data in the profile's sub-folder "server".
    std::string profile;
    // Null: a server of its own, and time passes only inside commands.
    const ServerProcess* server = nullptr;
    int seed = 1;
    // Empty: the one that the profile remembers.
    std::string language = "en";
    std::vector<std::string> moreArguments;
};

// Fails the test on a faulty log (see ChildProcess) and on an unclean exit. Times are seconds of game time.
class GameProcess {
public:
    using Json = nlohmann::json;

    explicit GameProcess(GameOptions options = {});
    virtual ~GameProcess();

    // The answer to a command of pipfort-drive. Both throw, which ends the test, when the game has died; Do
    // also when the answer is not "ok".
    virtual Json Try(const std::string& command);
    Json Do(const std::string& command);

    void Step(double seconds);
    void Await(const std::string& name, double seconds = 30);
    void AwaitGone(const std::string& name, double seconds = 30);
    // Steps until the condition holds; false when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, double seconds = 30);
    // Awaits the object first.
    void Tap(const std::string& name);
    bool IsVisible(const std::string& name) { return Do("visible " + name)["visible"]; }
    std::string Text(const std::string& name) { return Do("text " + name)["text"]; }
    // What `tree` says of the object itself: "sprite", "interactable", "on", "value", "rect".
    Json Describe(const std::string& name) { return Do("tree " + name)["objects"][0]; }
    Json State() { return Do("state"); }

    void Quit();
    // As a crash or a flat battery would.
    void Kill() { _process->Kill(); }
    // Quits, unless it is dead already, and starts again on the same profile.
    virtual void Restart();

    bool IsRunning() const { return _process->IsRunning(); }
    const std::string& Profile() const { return _options.profile; }
    std::string Log() const { return _process->Log(); }
    void Tolerate(std::string logText) { _process->Tolerate(std::move(logText)); }

protected:
    // The two halves of Try.
    void Send(const std::string& command) { _process->WriteLine(command); }
    Json Receive(const std::string& command);
    // For the next start.
    GameOptions& Options() { return _options; }

private:
    void Launch();

    TemporaryFolder _folder;
    GameOptions _options;
    std::unique_ptr<ChildProcess> _process;
};

}  // namespace pipfort
