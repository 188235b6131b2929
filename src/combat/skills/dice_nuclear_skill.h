// The warhead that a nuclear die launches when it is merged.
#pragma once

#include "engine/scene/component.h"

namespace pipfort {

class DiceNuclearSkill final : public Component {
public:
    using Component::Component;

    // With the sum of the grades of the nuclear dice in the merge.
    void NuclearLaunch(int grade);
};

}  // namespace pipfort
