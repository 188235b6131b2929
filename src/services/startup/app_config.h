// The remote configuration, with the built-in server configuration as its default.
#pragma once

#include <atomic>
#include <string>

#include "data/value.h"

namespace pipfort {

class AppConfig {
public:
    // The attempt to fetch the configuration is over, whichever way it went. Written from the facility's
    // callbacks and read by the start-up routine once a frame, so it stays sound for a facility that answers
    // from a thread of its own.
    static inline std::atomic<bool> IsInitialized = false;

    static void InitRemoteConfig();
    // The built-in configuration of the current mode.
    static Record GetConfig();
    // The JSON text of the server configuration to use.
    static std::string GetServerConfig();
    // This version has been switched off.
    static bool GetDisabled();

private:
    static void InitConfig();
    static void OnFetchDone(bool succeeded);
};

}  // namespace pipfort
