#include "net/auth/internal_credentials.h"

#include "engine/runtime/preferences.h"
#include "net/parlo_prefs.h"
#include "platform/facility.h"
#include "platform/protected_storage.h"

namespace pipfort {
namespace {

platform::ProtectedStorage& Secrets() {
    return platform::Get<platform::ProtectedStorage>();
}

}  // namespace

InternalCredentials InternalCredentials::Load() {
    std::string password = Secrets().Read(ParloPrefs::AUTH_KEY());
    // Earlier versions kept the password among the plain preferences.
    if (password.empty()) password = Preferences::GetString(ParloPrefs::AUTH_KEY());
    return {Preferences::GetString(ParloPrefs::AUTH_UID()), password};
}

void InternalCredentials::Delete() {
    Preferences::DeleteKey(ParloPrefs::AUTH_UID());
    Preferences::DeleteKey(ParloPrefs::AUTH_KEY());
    Secrets().Remove(ParloPrefs::AUTH_KEY());
}

void InternalCredentials::Store() const {
    Secrets().Write(ParloPrefs::AUTH_KEY(), password);
    Preferences::DeleteKey(ParloPrefs::AUTH_KEY());
    Preferences::SetString(ParloPrefs::AUTH_UID(), login);
    // At once, since the password on disk has already changed.
    Preferences::Save();
}

}  // namespace pipfort
