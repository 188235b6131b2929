// Process-wide debug switches, which every creation of this component puts back to their shipping values.
#pragma once

#include <vector>

#include "battle/dice/dice_type.h"
#include "engine/scene/component.h"

namespace pipfort {

struct DebugDice {
    DiceType diceType = DiceType::none;
};

class DebugMode : public Component {
public:
    static inline bool offlineMode = false;
    static inline bool debugMode = false;
    static inline bool bot = true;
    static inline bool canLose = true;
    static inline bool bossRush = false;
    static inline bool freeDice = false;
    // The deck of offline and debug matches.
    static inline std::vector<DiceType> diceTypeList;

    DebugMode(Object& owner, std::vector<DebugDice> diceTypes)
        : Component(owner), _diceTypes(std::move(diceTypes)) {}

private:
    void OnCreate() override;

    std::vector<DebugDice> _diceTypes;
};

}  // namespace pipfort
