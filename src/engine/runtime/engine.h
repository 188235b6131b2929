// The frame loop. One Engine exists at a time; a program or a test makes it and calls RunFrame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/clock.h"

namespace pipfort {

class ViewFactory;

struct EngineOptions {
    const Clock& clock;
    std::uint64_t seed = 1;
    // Empty keeps the preferences in memory.
    std::string preferencesFile;
    // Without one, only objects that draw nothing can be made.
    ViewFactory* views = nullptr;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Destroys the scene, then the persistent objects, newest first, and saves the preferences.
    ~Engine();

    // Takes the frame's time from the clock. Does nothing while paused: a phone suspends a background app.
    void RunFrame();

    // From the making of an engine until its shutdown begins.
    static bool IsRunning();

    void SetPaused(bool paused);
    void SetFocused(bool focused);
};

}  // namespace pipfort
