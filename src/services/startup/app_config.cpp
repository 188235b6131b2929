/*
 * Fetches the remote configuration, with one built into the game to fall back on. The path runs
 * from the dependency check through the default and the fetch to activation, and whichever way it
 * ends, IsInitialized is raised for the start-up routine that waits on it. The getters then choose
 * between the remote text and the built-in record.
 */
#include "services/startup/app_config.h"

#include "app/build_settings.h"
#include "app/composition_root.h"
#include "data/expando_object.h"
#include "engine/base/log.h"
#include "platform/facility.h"
#include "platform/remote_config.h"

namespace pipfort {
namespace {

using platform::RemoteConfig;

constexpr const char* kServerConfigKey = "new_parlo_config";

Record Describe(const BuildSettings::Backend& backend, int auth, int server, int service,
                const char* tables) {
    const auto socket = [&](int path) { return fmt::format("wss://{}/wss_{}/", backend.host, path); };
    return MakeRecord(
        {{"client_key", backend.clientKey},
         {"auth_websocket", socket(auth)},
         {"server_websocket", socket(server)},
         {"service_websocket", socket(service)},
         {"tables_path", MakeList({fmt::format("https://{}/{}/", backend.contentHost, tables)})}});
}

}  // namespace

void AppConfig::InitRemoteConfig() {
    const auto onChecked = [](const std::string& status) {
        if (status == RemoteConfig::kAvailable) return InitConfig();
        Log::Error("[AppConfig] The remote configuration cannot be used: {}", status);
        IsInitialized = true;
    };
    // An absent facility goes through the same handler as an unusable one, so the wait for
    // IsInitialized ends in both cases.
    if (auto* remote = platform::Find<RemoteConfig>()) return remote->CheckDependencies(onChecked);
    onChecked("missing");
}

void AppConfig::InitConfig() {
    IsInitialized = false;
    auto& remote = platform::Get<RemoteConfig>();
    // Registered before the fetch, so that the key still has the built-in text to give when the
    // fetch fails.
    remote.SetDefault(kServerConfigKey, GetConfig()->ToJSONString());
    Log::Info("[AppConfig] FetchConfig");
    remote.Fetch(OnFetchDone);
}

void AppConfig::OnFetchDone(bool succeeded) {
    if (succeeded) {
        Log::Info("[AppConfig] Fetch completed successfully!");
        platform::Get<RemoteConfig>().Activate();
    } else {
        Log::Info("[AppConfig] Fetch failed");
    }
    IsInitialized = true;
}

Record AppConfig::GetConfig() {
    if (CompositionRoot::developerMode)
        return Describe(kBuildSettings.development, 10000, 10100, 11000, "dice_dev");
    return Describe(kBuildSettings.live, 15000, 15100, 16000, "dice_live");
}

std::string AppConfig::GetServerConfig() {
    const auto* remote = platform::Find<RemoteConfig>();
    // Empty stands both for an absent facility and for a key without text; either way the built-in
    // configuration is used.
    const std::string text = remote ? remote->GetString(kServerConfigKey) : "";
    return text.empty() ? GetConfig()->ToJSONString() : text;
}

bool AppConfig::GetDisabled() {
    const auto* remote = platform::Find<RemoteConfig>();
    return IsInitialized && remote && remote->GetBool("disabled");
}

}  // namespace pipfort
