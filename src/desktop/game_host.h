// The game assembled on the desktop platform, for whichever program supplies the clock and the window.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/engine.h"
#include "platform/desktop/desktop_platform.h"

namespace pipfort {

class GameHost {
public:
    // Needs Qt's application object. Throws std::runtime_error, with a line for the user, when the profile
    // cannot be used or another game is running on it.
    GameHost(const platform::DesktopOptions& options, const Clock& clock, ViewFactory& views,
             std::uint64_t seed);
    ~GameHost();

    // The next frame brings up the start scene.
    void Start();
    Engine& GetEngine();
    platform::DesktopPlatform& Platform();

private:
    struct Assembly;
    std::unique_ptr<Assembly> _assembly;
};

// Without a trailing slash. Throws std::runtime_error, with a line for the user, unless it is an http or
// https address.
std::string CheckedServerUrl(const std::string& url);

}  // namespace pipfort
