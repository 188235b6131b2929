// Whether `placedDice` may be dropped on `dice`, by each of the five ways to merge.
#pragma once

namespace pipfort {

struct DiceStats;

struct MergeRules {
    static bool IsJokerMerge(const DiceStats& placedDice, const DiceStats& dice);
    // Holds whatever the grades; the swap itself wants them equal.
    static bool IsCastlingMerge(const DiceStats& placedDice, const DiceStats& dice);
    static bool IsSupplyMerge(const DiceStats& placedDice, const DiceStats& dice);
    static bool IsMimicMerge(const DiceStats& placedDice, const DiceStats& dice);
    static bool IsDefaultMerge(const DiceStats& placedDice, const DiceStats& dice);
};

}  // namespace pipfort
