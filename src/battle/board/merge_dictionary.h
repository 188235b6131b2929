// Which dice merge, and what comes of it. In every rule and action `placedDice` is the die that was dropped
// and `dice` the one it was dropped on.
#pragma once

#include <utility>
#include <vector>

#include "battle/dice/dice_type.h"

namespace pipfort {

class Dice;
struct DiceStats;

struct MergeNode {
    using MergeRule = bool (*)(const DiceStats& placedDice, const DiceStats& dice);
    using MergeAction = void (*)(Dice& placedDice, Dice& dice);

    MergeRule mergeRule;
    MergeAction mergeAction;
};

class MergeDictionary {
public:
    MergeDictionary();

    // The node that a drop runs: that of the dropped die's own type when its rule holds, else the first whose
    // rule does. Null when nothing happens.
    const MergeNode* Find(const DiceStats& placedDice, const DiceStats& dice) const;
    bool AnyRuleHolds(const DiceStats& placedDice, const DiceStats& dice) const;

    // In the order in which the rules are tried.
    const std::vector<std::pair<DiceType, MergeNode>> DiceMergeDictionary;
};

}  // namespace pipfort
