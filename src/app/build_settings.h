// The hosts, keys and addresses that this build was configured with (cmake/settings.cmake).
#pragma once

namespace pipfort {

struct BuildSettings {
    struct Backend {
        const char* clientKey;
        const char* host;
        const char* contentHost;
    };

    Backend live;
    Backend development;
    const char* storePage;
    const char* supportAddress;
    const char* analyticsKey;
    const char* adsKey;
    const char* pushAppId;
};

extern const BuildSettings kBuildSettings;

}  // namespace pipfort
