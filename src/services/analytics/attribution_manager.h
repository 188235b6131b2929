// Starts the install-attribution service and reports to analytics which campaign brought the player.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pipfort {

class AttributionManager : public Component {
public:
    using Component::Component;

    // What a delivery does not supply stays as the one before left it, except the campaign id.
    void OnAttributionRecieve(const std::string& data);

    // "Video 1 (45)" gives "Video 1".
    static std::string FixCreative(const std::string& creative);
    // "Spring Sale+Group A (123)" gives the campaign "Spring Sale" and the group "Group A".
    static void ExtractSite(const std::string& site, std::string& campaign, std::string& group);

private:
    struct Field {
        std::string text;
        bool found = false;
    };

    void OnCreate() override;
    void OnStart() override;
    Routine WaitInit();
    void Read(const std::string& data);
    void Report();

    Field _campaignId;
    Field _site;
    Field _campaign;
    Field _creative;
    Field _creativeId;
    std::string _rawJson;
};

}  // namespace pipfort
