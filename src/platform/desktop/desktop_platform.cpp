/*
 * Builds the desktop facilities as members of one struct, so they are made in the order of their
 * declaration and destroyed in reverse. Several share the network thread, the secrets file or the
 * journal, which is why those stand above their users. The profile folder is prepared before any
 * of them is made.
 */
#include "platform/desktop/desktop_platform.h"

#include <filesystem>
#include <optional>

#include "engine/base/files.h"
#include "platform/desktop/http_remote_config.h"
#include "platform/desktop/journal_trackers.h"
#include "platform/desktop/keyring_storage.h"
#include "platform/desktop/network_thread.h"
#include "platform/desktop/private_file_storage.h"
#include "platform/desktop/profile_identity.h"
#include "platform/desktop/qt_http.h"
#include "platform/desktop/qt_web_sockets.h"
#include "platform/desktop/sandbox_ads.h"
#include "platform/desktop/sandbox_notifications.h"
#include "platform/desktop/sandbox_social_login.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/desktop/sandbox_store_review.h"
#include "platform/desktop/system_url_opener.h"
#include "platform/facility.h"

namespace pipfort::platform {

// One member per facility. They are made in this order, so each may use those above it.
struct DesktopPlatform::Facilities {
    explicit Facilities(const DesktopOptions& desktopOptions) : options(desktopOptions) {
        if (!options.useKeyring) return;
        // By now all members exist, and those that took the secrets file keep using it directly.
        // The canonical path is the same string however the folder was written, but it requires
        // that the folder exists.
        keyring.emplace(network, std::filesystem::canonical(options.profileFolder).string(), *secretsFile);
    }

    std::string InProfile(const char* name) const { return options.profileFolder + "/" + name; }

    // Stays first, because the initialisers below read it.
    const DesktopOptions options;

    std::shared_ptr<NetworkThread> network = std::make_shared<NetworkThread>();
    Installed<WebSockets, QtWebSockets> webSockets{network};
    Installed<Http, QtHttp> http{network};

    Installed<ProtectedStorage, PrivateFileStorage> secretsFile{InProfile("secrets.json")};
    // Empty without useKeyring. It stands below the file it refers to, so it is destroyed before
    // it.
    std::optional<Installed<ProtectedStorage, KeyringStorage>> keyring;
    // The identities stay in the file: were they in a keyring that is locked today, this would be a new
    // device.
    Installed<DeviceIdentity, ProfileIdentity> identity{*secretsFile};
    // The path is simply appended, so serverUrl must not end in a slash.
    Installed<SocialLogin, SandboxSocialLogin> socialLogin{*secretsFile, options.socialIdentity,
                                                           options.serverUrl + "/social/"};

    Installed<RemoteConfig, HttpRemoteConfig> remoteConfig{*http, options.serverUrl + "/config.json"};
    // Has no probe of its own: it reports how the latest fetch of the configuration went.
    Installed<Reachability, ServerReachability> reachability{*remoteConfig};

    // Not a facility itself, but the members below hold on to it, so it must outlive them.
    Journal journal{InProfile("journal.jsonl")};
    Installed<Analytics, JournalAnalytics> analytics{journal};
    Installed<AttributionEvents, JournalAttributionEvents> attributionEvents{journal};
    Installed<InstallAttribution, FileInstallAttribution> installAttribution{journal,
                                                                             InProfile("attribution.json")};
    Installed<SocialAppEvents, JournalSocialAppEvents> socialAppEvents{journal};
    Installed<UrlOpener, SystemUrlOpener> urlOpener{journal};

    Installed<Store, SandboxStore> store{*secretsFile};
    Installed<Ads, SandboxAds> ads;
    Installed<StoreReview, SandboxStoreReview> storeReview{journal, *urlOpener};
    Installed<LocalNotifications, SandboxNotifications> localNotifications{journal};
    Installed<PushNotifications, SandboxPush> push{journal};
};

DesktopPlatform::DesktopPlatform(const DesktopOptions& options) {
    // Must come first: the facilities keep their files in this folder, and canonical throws when
    // it is missing.
    EnsureWritableFolder(options.profileFolder);
    _facilities = std::make_unique<Facilities>(options);
}

// Defined here because the unique_ptr can delete Facilities only where that type is complete.
DesktopPlatform::~DesktopPlatform() = default;

void DesktopPlatform::AwaitNetwork() {
    _facilities->network->CatchUp();
}

}  // namespace pipfort::platform
