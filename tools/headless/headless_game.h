// The whole real game without a window, for the driver and the benchmarks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "desktop/game_host.h"
#include "tools/robot/robot.h"

namespace pipfort {

class EmbeddedServer;

struct HeadlessOptions {
    std::string profileFolder;
    // Empty: a server of its own, with its data in the profile folder, and frames as fast as they can run.
    std::string serverUrl;
    // For a server of its own. Empty: the tables that ship.
    std::string tablesFolder;
    // With a server elsewhere: how many times real time the clock runs.
    double speed = 1;
    // With a server elsewhere: step the clock all the same, from this date (UTC milliseconds).
    std::optional<std::int64_t> steppedFrom;
    std::string socialIdentity;
    std::uint32_t seed = 1;
    int width = 540;
    int height = 960;
    // Draws every frame on the display, as the game's own window does.
    bool isShown = false;
};

// In seconds.
struct FrameCost {
    // Processor time of the engine's frame.
    double logic = 0;
    // Real time of the engine's frame.
    double engine = 0;
    // Real time of the engine's frame, the layouts and, in a window that is shown, the drawing.
    double whole = 0;
    // When the frame began, on CLOCK_MONOTONIC.
    double startedAt = 0;
};

class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessOptions& options);
    ~HeadlessGame();

    // Frames that run before this have no game in them.
    void Start() { _host.Start(); }
    // Lets one frame's time pass, by stepping the clock or by waiting for it, and runs the frame.
    void RunFrame();
    // Runs before every frame of a stepped clock, and may hold it back.
    void SetFrameGate(std::function<void()> gate) { _frameGate = std::move(gate); }

    const FrameCost& LastFrameCost() const { return _lastFrameCost; }

    // Whether time stands still between frames.
    bool IsStepped() const { return _isStepped; }
    const Clock& TimeSource() const;

    // Null when the server is elsewhere.
    EmbeddedServer* OwnServer() { return _server.get(); }
    Engine& GetEngine() { return _host.GetEngine(); }
    platform::DesktopPlatform& Platform() { return _host.Platform(); }
    OffscreenWindow& Window() { return _window; }
    Robot& Player() { return _robot; }

private:
    void AwaitFrameTime(double frameSeconds);

    double _speed;
    bool _isStepped;
    std::function<void()> _frameGate;
    SteppedClock _steppedClock;
    SystemClock _systemClock;
    double _lastFrameTime = 0;
    FrameCost _lastFrameCost;
    OffscreenWindow _window;
    std::unique_ptr<EmbeddedServer> _server;
    GameHost _host;
    Robot _robot;
};

}  // namespace pipfort
