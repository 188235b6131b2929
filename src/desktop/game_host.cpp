/*
 * Builds the game's long-lived parts in a fixed order behind one pointer and takes them down in
 * reverse. The profile lock encloses all the rest, so no other game can use the folder while any
 * part is alive.
 */
#include "desktop/game_host.h"

#include <QLockFile>
#include <QUrl>

#include "app/game_application.h"
#include "engine/base/files.h"
#include "platform/facility.h"
#include "platform/web_socket.h"
#include "relay/client.h"

namespace pipfort {
namespace {

// Two games on one profile would overwrite each other's preferences and log each other out.
class ProfileLock {
public:
    explicit ProfileLock(const std::string& folder) : _file(QString::fromStdString(folder + "/game.lock")) {
        // Must come before tryLock, because the lock file lives in this folder.
        EnsureWritableFolder(folder);
        // Only the death of its holder makes a lock stale, never its age.
        _file.setStaleLockTime(0);
        if (!_file.tryLock()) throw std::runtime_error("another game is running on the profile " + folder);
    }

private:
    QLockFile _file;
};

}  // namespace

// Members are built in the order of their declaration, not of the initializer list. The lock comes
// first, so a second game throws before its platform touches the profile, and the web sockets are
// fetched only once the desktop platform exists.
struct GameHost::Assembly {
    Assembly(const platform::DesktopOptions& options, const EngineOptions& engineOptions)
        : lock(options.profileFolder),
          desktop(options),
          relayClient(platform::Get<platform::WebSockets>()),
          engine(engineOptions) {}

    ProfileLock lock;
    platform::DesktopPlatform desktop;
    platform::Installed<relay::Client> relayClient;
    Engine engine;
};

GameHost::GameHost(const platform::DesktopOptions& options, const Clock& clock, ViewFactory& views,
                   std::uint64_t seed)
    : _assembly(std::make_unique<Assembly>(
          options, EngineOptions{clock, seed, options.profileFolder + "/preferences.json", &views})) {}

// Defined here because unique_ptr can delete an Assembly only where the type is complete.
GameHost::~GameHost() = default;

void GameHost::Start() {
    StartApplication();
}

Engine& GameHost::GetEngine() {
    return _assembly->engine;
}

platform::DesktopPlatform& GameHost::Platform() {
    return _assembly->desktop;
}

std::string CheckedServerUrl(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    // The host is tested on its own because "localhost:8080" parses as a valid URL whose scheme is
    // "localhost" and whose host is empty.
    if (!parsed.isValid() || parsed.host().isEmpty() ||
        (parsed.scheme() != "http" && parsed.scheme() != "https")) {
        throw std::runtime_error("--server needs an address such as http://127.0.0.1:8080, not " + url);
    }
    return parsed.toString(QUrl::StripTrailingSlash).toStdString();
}

}  // namespace pipfort
