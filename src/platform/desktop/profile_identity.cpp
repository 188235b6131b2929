/*
 * Gives a profile its two random identifiers and reports the application's identity. Both
 * identifiers are read, or drawn and stored, in the constructor, so later calls touch no storage.
 */
#include "platform/desktop/profile_identity.h"

#include <QUuid>

#include "engine/base/version.h"
#include "engine/runtime/application.h"
#include "engine/runtime/frame.h"
#include "platform/protected_storage.h"

namespace pipfort::platform {

std::string StoredRandomId(ProtectedStorage& storage, const std::string& key) {
    std::string id = storage.Read(key);
    // The storage answers an unknown key with an empty string, which here means that nothing has
    // been drawn yet.
    if (id.empty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        storage.Write(key, id);
    }
    return id;
}

ProfileIdentity::ProfileIdentity(ProtectedStorage& storage)
    : _deviceId(StoredRandomId(storage, "deviceId")),
      _advertisingId(StoredRandomId(storage, "advertisingId")) {}

AppIdentity ProfileIdentity::App() const {
    return {.identifier = Application::kId, .version = Version(), .platform = Application::kPlatform};
}

bool ProfileIdentity::RequestAdvertisingId(std::function<void(const AdvertisingIdResult&)> done) {
    // `done` runs later from the queue, not inside this call, and the task carries its own copy of
    // the identifier.
    PostToMainThread(
        [done = std::move(done), id = _advertisingId] { done({.id = id, .trackingEnabled = true}); });
    return true;
}

}  // namespace pipfort::platform
