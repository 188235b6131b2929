// Hands a web or mail link to the system.
#pragma once

#include <string>

namespace pipfort::platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Characters that a link may not hold are percent-encoded first.
    virtual void Open(const std::string& url) = 0;
};

}  // namespace pipfort::platform
