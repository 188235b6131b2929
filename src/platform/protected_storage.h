// Storage for secrets that must outlive the run and stay out of the plain preferences.
#pragma once

#include <string>

namespace pipfort::platform {

class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    // Empty when nothing is stored under the key.
    virtual std::string Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& secret) = 0;
    virtual void Remove(const std::string& key) = 0;
};

}  // namespace pipfort::platform
