/*
 * Puts together a complete game and drives it frame by frame, on one of two clocks. On the stepped
 * clock a frame first passes the gate, then lets the embedded server catch up, and only then moves
 * time on; on the system clock it sleeps until the frame is due. The robot is handed the same
 * frame function, so its waiting passes through these steps too.
 */
#include "tools/headless/headless_game.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

#include "engine/runtime/application.h"
#include "tools/headless/embedded_server.h"
#include "tools/headless/system_time.h"

namespace pipfort {
namespace {

std::unique_ptr<EmbeddedServer> MakeServer(const HeadlessOptions& options, const Clock& clock) {
    if (!options.serverUrl.empty()) return nullptr;
    return std::make_unique<EmbeddedServer>(
        server::ServerOptions{.dataDirectory = options.profileFolder + "/server",
                              .tablesDirectory = options.tablesFolder,
                              .seed = options.seed},
        clock);
}

}  // namespace

// Members are initialized in the order of their declaration, which matters here: TimeSource reads
// the stepped flag and the clocks, the server takes the stepped clock, and the host asks the
// server for its address. Destruction runs backwards, so the host goes before the server it talks
// to.
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : _speed(options.speed),
      _isStepped(options.serverUrl.empty() || options.steppedFrom),
      _steppedClock(options.steppedFrom.value_or(SystemClock().UtcMilliseconds())),
      _systemClock(options.speed),
      _window(options.width, options.height, options.isShown),
      _server(MakeServer(options, _steppedClock)),
      _host({.profileFolder = options.profileFolder,
             .serverUrl = _server ? _server->Get().Url() : options.serverUrl,
             .socialIdentity = options.socialIdentity},
            TimeSource(), _window.Views(), options.seed),
      _robot(_window, [this] { RunFrame(); }) {}

// Defined here because the header only declares EmbeddedServer, and unique_ptr needs the whole
// type to delete it.
HeadlessGame::~HeadlessGame() = default;

const Clock& HeadlessGame::TimeSource() const {
    if (_isStepped) return _steppedClock;
    return _systemClock;
}

void HeadlessGame::RunFrame() {
    // The lower bound of 1 keeps a rate of zero or less from giving an endless or negative frame;
    // a rate of 60 gives 1/60 s.
    const double frameSeconds = 1.0 / std::max(Application::targetFrameRate, 1);
    if (_isStepped) {
        if (_frameGate) _frameGate();
        // Also before the frame: a tap may have sent something since the last one.
        if (_server) _server->CatchUp();
        _steppedClock.Advance(frameSeconds);
    } else {
        AwaitFrameTime(frameSeconds);
    }
    const double realStart = SecondsOn(CLOCK_MONOTONIC);
    const double logicStart = SecondsOn(CLOCK_THREAD_CPUTIME_ID);
    GetEngine().RunFrame();
    _lastFrameCost.logic = SecondsOn(CLOCK_THREAD_CPUTIME_ID) - logicStart;
    _lastFrameCost.engine = SecondsOn(CLOCK_MONOTONIC) - realStart;
    _lastFrameCost.startedAt = realStart;
    _window.Settle();
    _lastFrameCost.whole = SecondsOn(CLOCK_MONOTONIC) - realStart;
    // Serves what this frame has just sent, before the caller looks at the result.
    if (_server) _server->CatchUp();
}

void HeadlessGame::AwaitFrameTime(double frameSeconds) {
    QCoreApplication::processEvents();
    // The remainder is in the clock's seconds, which pass _speed times as fast as real ones: at
    // speed 2, 1/60 s is slept as 1/120 s. A negative remainder does not sleep, and the lost time
    // is not made up, because the next frame counts from the time read after the sleep.
    const double remaining = _lastFrameTime + frameSeconds - _systemClock.Seconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(remaining / _speed));
    _lastFrameTime = _systemClock.Seconds();
}

}  // namespace pipfort
