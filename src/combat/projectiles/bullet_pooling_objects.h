// The stock of projectiles of a match.
#pragma once

#include <vector>

#include "battle/dice/dice_type.h"
#include "engine/scene/component.h"

namespace pipfort {

class BulletPoolingObjects final : public Component {
public:
    using Component::Component;

    // Makes the projectiles of these types; a type that has none is skipped.
    void Init(const std::vector<DiceType>& types);
};

}  // namespace pipfort
