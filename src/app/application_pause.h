// Reports to analytics that the application goes to the background.
#pragma once

#include "app/scenes.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_tracker.h"

namespace pipfort {

class ApplicationPause : public Component {
public:
    using Component::Component;

private:
    void OnApplicationPause(bool paused) override {
        if (paused)
            AnalyticsTracker::TrackEvent(AnalyticsTracker::APPLICATION_PAUSE, "scene_name", kStartSceneName);
    }
};

}  // namespace pipfort
