/*
 * Keeps secrets in a map in memory, in the system keyring through QtKeychain, and in a fallback
 * storage. Reads try them in the order map, fallback, keyring; writes go to the keyring and, if
 * that fails, to the fallback. A keyring job runs on the network thread while the caller blocks
 * for its answer, and the first failure turns the keyring off for the life of the object.
 */
#include "platform/desktop/keyring_storage.h"

#include <chrono>
#include <future>

#include <qt6keychain/keychain.h>

#include "engine/base/log.h"
#include "platform/desktop/network_thread.h"

namespace pipfort::platform {
namespace {

constexpr std::chrono::seconds kAnswerTimeLimit{2};
constexpr auto kKeyringService = "Pipfort";

template <typename Job>
std::optional<std::string> ResultOf(const Job& job) {
    // A missing entry is an answer and no failure; otherwise the first read of a new key would
    // turn the keyring off.
    if (job.error() == QKeychain::EntryNotFound) return "";
    if (job.error() != QKeychain::NoError) return std::nullopt;
    if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>) return job.textData().toStdString();
    return "";
}

}  // namespace

KeyringStorage::KeyringStorage(std::shared_ptr<NetworkThread> thread, std::string scope,
                               ProtectedStorage& fallback)
    : _thread(std::move(thread)), _scope(std::move(scope)), _fallback(fallback) {}

// Jobs need an event loop, and running one here would start a frame inside a frame.
template <typename Job>
std::optional<std::string> KeyringStorage::Ask(const std::string& key, const std::string& secret) {
    if (!_keyringAnswers) return std::nullopt;

    // Shared with the job, which may finish after the caller has stopped waiting. The late answer
    // then still has a promise to land in.
    auto promise = std::make_shared<std::promise<std::optional<std::string>>>();
    auto answer = promise->get_future();
    _thread->Post([promise, entry = _scope + "/" + key, secret](QObject& owner) {
        auto* job = new Job(kKeyringService, &owner);
        job->setKey(QString::fromStdString(entry));
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) {
            job->setTextData(QString::fromStdString(secret));
        }
        QObject::connect(
            job, &Job::finished, job, [job, promise] { promise->set_value(ResultOf(*job)); },
            Qt::SingleShotConnection);
        job->start();
    });

    // Must not be reached on the network thread: the job could not run while its own thread waits,
    // and the time limit would pass.
    auto result =
        answer.wait_for(kAnswerTimeLimit) == std::future_status::ready ? answer.get() : std::nullopt;
    if (!result) {
        // From now on `Ask` returns at once, so a silent keyring costs the two seconds once and
        // not per secret.
        _keyringAnswers = false;
        Log::Info("No keyring answers; secrets are kept in an owner-only file of the profile");
    }
    return result;
}

std::string KeyringStorage::Read(const std::string& key) {
    if (const auto found = _known.find(key); found != _known.end()) return found->second;
    // The fallback only ever holds a secret that is newer than the keyring's.
    std::string secret = _fallback.Read(key);
    if (secret.empty()) secret = Ask<QKeychain::ReadPasswordJob>(key).value_or("");
    // An empty result is remembered too, so a missing key is looked up once.
    return _known[key] = secret;
}

void KeyringStorage::Write(const std::string& key, const std::string& secret) {
    _known[key] = secret;
    if (Ask<QKeychain::WritePasswordJob>(key, secret)) {
        // `Read` prefers the fallback, so an older copy left there would hide the new secret after
        // a restart.
        _fallback.Remove(key);
    } else {
        _fallback.Write(key, secret);
    }
}

void KeyringStorage::Remove(const std::string& key) {
    // Cleared and not erased: the empty entry answers later reads without another lookup.
    _known[key].clear();
    _fallback.Remove(key);
    Ask<QKeychain::DeletePasswordJob>(key);
}

}  // namespace pipfort::platform
