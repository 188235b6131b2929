// A long press on a die shows its stats until the finger is lifted.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace pipfort {

class Dice;

// The window hides itself at the release, which the die may not live to see.
void ShowDiceInfo(Dice& dice);

class DiceInfoPress final : public Component, public IPressHandler {
public:
    using Component::Component;

private:
    bool OnLongPress(const PointerEvent& event) override;
};

}  // namespace pipfort
