// Named events for the service that attributes installs to campaigns.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pipfort::platform {

class AttributionEvents {
public:
    using Properties = std::vector<std::pair<std::string, std::string>>;

    virtual ~AttributionEvents() = default;

    virtual void SendEvent(const std::string& name, const Properties& properties) = 0;
};

}  // namespace pipfort::platform
