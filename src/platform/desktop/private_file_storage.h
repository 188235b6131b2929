// Secrets in a file that only its owner can read.
#pragma once

#include <map>
#include <string>

#include "platform/protected_storage.h"

namespace pipfort::platform {

class PrivateFileStorage : public ProtectedStorage {
public:
    // Throws `std::runtime_error` when the file exists but cannot be understood: starting afresh would
    // overwrite the keys to an account.
    explicit PrivateFileStorage(std::string path);

    std::string Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& secret) override;
    void Remove(const std::string& key) override;

private:
    void Save() const;

    std::string _path;
    std::map<std::string, std::string> _secrets;
};

}  // namespace pipfort::platform
