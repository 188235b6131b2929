// One monster on its lane.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class Mob : public Component {
public:
    using Component::Component;

    // How far it has walked, in world units.
    float Distance() const;
};

}  // namespace pipfort
