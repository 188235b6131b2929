// What a death mark leaves on the road for a moment.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class DiceDeadlySkill final : public Component {
public:
    using Component::Component;

    static void Create(Vec2 worldPosition);

private:
    void OnEnable() override { StartRoutine(LifeTimeRoutine()); }
    Routine LifeTimeRoutine();
};

}  // namespace pipfort
