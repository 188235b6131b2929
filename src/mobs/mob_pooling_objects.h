// The stock of mobs of one path.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pipfort {

class Mob;

class MobPoolingObjects final : public Component {
public:
    using Component::Component;

    // An inactive mob of this type, or null.
    Ref<Mob> GetPooledObject(int mobType);

    // Active or not, in the order of their creation.
    std::vector<Ref<Mob>> pooledMobs;
};

}  // namespace pipfort
