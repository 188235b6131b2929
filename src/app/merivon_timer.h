// Counts starts and minutes of play in the preference store, and reports them as attribution events: each of
// the first sixty minutes, and at a start every further 24 hours of play.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pipfort {

class MerivonTimer : public Component {
public:
    using Component::Component;

    // Returns the new value.
    static int IncreasePrefsValue(const std::string& key);
    static void SendTimerEvent(int totalMinutes);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    static void SummarizeWholeDays();
    Routine CountingRoutine();

    float mSeconds = 0;
    RoutineHandle _counting;
};

}  // namespace pipfort
