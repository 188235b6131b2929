// Whether the device can reach the outside world.
#pragma once

namespace pipfort::platform {

class Reachability {
public:
    virtual ~Reachability() = default;

    // "offline", "pending verification", "error", "mismatch" or "verified".
    virtual const char* StatusName() const = 0;
};

}  // namespace pipfort::platform
