// The gun of one pip.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class Dice;

class Tower : public Component {
public:
    using Component::Component;

    // Which pip of its die this is.
    int ID = 0;
    // The next shot is a critical hit.
    bool IsCriticalHit = false;
    Ref<Dice> dice;
    // How far along the lane a shell is to land; 0 while none is chosen.
    float targetPos = 0;
    // Seconds until it may fire.
    float attackSpeed = 0;
};

}  // namespace pipfort
