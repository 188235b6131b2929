// The four lanes of the battle scene.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class SlotLanes final : public Component {
public:
    using Component::Component;
};

}  // namespace pipfort
