// Installs the desktop form of every facility for as long as it lives. It needs a QCoreApplication; make it
// before the engine, and let it outlive the engine.
#pragma once

#include <memory>
#include <string>

namespace pipfort::platform {

struct DesktopOptions {
    // Everything the player's device would hold. Created when missing.
    std::string profileFolder;
    // "http://HOST:PORT"
    std::string serverUrl;
    // The sandbox social network's user. Profiles that give the same name share it; empty: one of its own.
    std::string socialIdentity;
    // Otherwise secrets stay in an owner-only file of the profile.
    bool useKeyring = false;
};

class DesktopPlatform {
public:
    // Throws std::runtime_error, with a line for the user, when the profile folder cannot be used.
    explicit DesktopPlatform(const DesktopOptions& options);
    ~DesktopPlatform();

    // For a host whose clock could outrun the network thread.
    void AwaitNetwork();

private:
    struct Facilities;
    std::unique_ptr<Facilities> _facilities;
};

}  // namespace pipfort::platform
