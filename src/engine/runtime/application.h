// The running application: who it is, what it asks of the device, and whether it is in front.
#pragma once

#include "engine/base/event.h"

namespace pipfort {

class Application {
public:
    static constexpr const char* kId = "com.tarvik.pipfort";
    static constexpr const char* kPlatform = "Linux";

    // Wishes to the program that runs the frames.
    static inline int targetFrameRate = 30;
    static inline bool screenNeverSleeps = false;
    static inline bool quitRequested = false;

    static bool IsPaused() { return _paused; }
    // For what is not a component; raised after the components' own hooks. Subscribe with an owner.
    static Event<bool>& PauseChanged();

private:
    friend class Engine;

    static inline bool _paused = false;
};

}  // namespace pipfort
