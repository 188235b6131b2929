// Sends the social network's app events: each return to the front, and verified purchases.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

namespace platform {
struct Product;
}

class SocialTracker : public Component {
public:
    using Component::Component;

    // Made when there is none.
    static SocialTracker& Instance();
    static bool InstanceInitialized();
    static void DestroyInstance();

    void TrackActivateApp() const;
    void TrackRegistrationComplete() const;
    void TrackPurchase(const platform::Product& product) const;

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace pipfort
