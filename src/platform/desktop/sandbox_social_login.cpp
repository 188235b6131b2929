/*
 * Derives a fixed user from an identity by hashing and records a login by writing that user's id
 * to the storage. Everything that needs a login, AccessToken and Answer alike, asks IsLoggedIn,
 * which reads the storage afresh. Callbacks are posted to the main thread, never run inside the
 * call.
 */
#include "platform/desktop/sandbox_social_login.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>

#include "engine/runtime/frame.h"
#include "platform/desktop/profile_identity.h"
#include "platform/protected_storage.h"

namespace pipfort::platform {
namespace {

constexpr auto kLoggedInUserKey = "socialUser";
// Twelve hex digits are 48 bits, at most 281474976710655, which fits the 64-bit conversion in
// UserOf. The full digest of 64 digits would overflow it and give 0 for every identity.
constexpr int kUserIdHexDigits = 12;

QByteArray Digest(const std::string& text) {
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256).toHex();
}

// The user id is shown to other players, so the token must not follow from it.
SocialAccessToken UserOf(const std::string& identity) {
    // The two prefixes give separate digests of the same identity. Both are repeatable, so an
    // identity keeps its user id from run to run.
    return {
        .userId = std::to_string(Digest("id:" + identity).left(kUserIdHexDigits).toULongLong(nullptr, 16)),
        .token = "sandbox-" + Digest("token:" + identity).toStdString()};
}

}  // namespace

// The user is worked out once, here, so with an empty identity the storage must already be usable.
SandboxSocialLogin::SandboxSocialLogin(ProtectedStorage& storage, const std::string& identity,
                                       std::string graphBaseUrl)
    : _storage(storage),
      _firstName(identity.empty() ? "Player" : identity),
      _user(UserOf(identity.empty() ? StoredRandomId(storage, "socialIdentity") : identity)),
      _graphBaseUrl(std::move(graphBaseUrl)) {}

void SandboxSocialLogin::Initialize(std::function<void()> done) {
    _initialized = true;
    if (done) PostToMainThread(std::move(done));
}

bool SandboxSocialLogin::IsLoggedIn() const {
    // The record holds the user id and not a mere flag, so a login left in this storage by another
    // identity does not count.
    return _storage.Read(kLoggedInUserKey) == _user.userId;
}

void SandboxSocialLogin::LogIn(const std::vector<std::string>& /*readPermissions*/,
                               std::function<void(const std::string& error)> done) {
    _storage.Write(kLoggedInUserKey, _user.userId);
    // An empty error text means success.
    PostToMainThread([done = std::move(done)] { done(""); });
}

std::optional<SocialAccessToken> SandboxSocialLogin::AccessToken() const {
    if (!IsLoggedIn()) return std::nullopt;
    return _user;
}

void SandboxSocialLogin::GraphGet(const std::string& path,
                                  const std::map<std::string, std::string>& /*fields*/,
                                  std::function<void(const GraphResult&)> done) {
    // The answer is made now and delivered later, so it reflects the login at the time of the
    // call.
    PostToMainThread([done = std::move(done), result = Answer(path)] { done(result); });
}

GraphResult SandboxSocialLogin::Answer(const std::string& path) const {
    if (!IsLoggedIn()) return {.error = "Not logged in"};
    if (path != "me") return {.error = "The sandbox only knows the path \"me\""};
    const QJsonObject profile{{"id", QString::fromStdString(_user.userId)},
                              {"first_name", QString::fromStdString(_firstName)},
                              {"last_name", "Sandbox"}};
    return {.json = QJsonDocument(profile).toJson(QJsonDocument::Compact).toStdString()};
}

}  // namespace pipfort::platform
