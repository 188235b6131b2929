// Secrets in the desktop's keyring, or in a fallback storage where no keyring answers.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/protected_storage.h"

namespace pipfort::platform {

class NetworkThread;

class KeyringStorage : public ProtectedStorage {
public:
    // `scope` keeps the entries of different profiles apart.
    KeyringStorage(std::shared_ptr<NetworkThread> thread, std::string scope, ProtectedStorage& fallback);

    std::string Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& secret) override;
    void Remove(const std::string& key) override;

private:
    // Runs one keyring job and waits for the text it read (empty for other jobs); none when it failed.
    template <typename Job>
    std::optional<std::string> Ask(const std::string& key, const std::string& secret = {});

    std::shared_ptr<NetworkThread> _thread;
    std::string _scope;
    ProtectedStorage& _fallback;
    std::map<std::string, std::string> _known;
    bool _keyringAnswers = true;
};

}  // namespace pipfort::platform
