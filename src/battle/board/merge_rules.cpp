/*
 * Plain tests on two stat records; none looks at the grade limit or at silence, which
 * MergeDictionary::Find checks beforehand.
 */
#include "battle/board/merge_rules.h"

#include "battle/dice/dice_stats.h"

namespace pipfort {
namespace {

bool Is(const DiceStats& dice, DiceType type) {
    return dice.attributes.diceType == type;
}

bool HasOwnRule(const DiceStats& dice) {
    return Is(dice, DiceType::joker) || Is(dice, DiceType::supply) || Is(dice, DiceType::mimic) ||
           Is(dice, DiceType::castling);
}

}  // namespace

bool MergeRules::IsJokerMerge(const DiceStats& placedDice, const DiceStats& dice) {
    if (placedDice.grade != dice.grade) return false;
    // A joker as the target refuses types with a rule of their own, another joker included, so two
    // jokers of one grade are left to the default rule.
    return Is(dice, DiceType::joker) ? !HasOwnRule(placedDice) : Is(placedDice, DiceType::joker);
}

bool MergeRules::IsCastlingMerge(const DiceStats& placedDice, const DiceStats& dice) {
    // Exactly one of the two must be castling; a pair of them merges by the default rule at equal
    // grades.
    return Is(placedDice, DiceType::castling) != Is(dice, DiceType::castling);
}

// Works one way only, and isSupplied refuses a second pip while the first upgrade is still
// playing.
bool MergeRules::IsSupplyMerge(const DiceStats& placedDice, const DiceStats& dice) {
    return Is(placedDice, DiceType::supply) && placedDice.grade == dice.grade && !dice.modifiers.isSupplied;
}

bool MergeRules::IsMimicMerge(const DiceStats& placedDice, const DiceStats& dice) {
    return (Is(placedDice, DiceType::mimic) || Is(dice, DiceType::mimic)) && placedDice.grade == dice.grade;
}

bool MergeRules::IsDefaultMerge(const DiceStats& placedDice, const DiceStats& dice) {
    return Is(placedDice, dice.attributes.diceType) && placedDice.grade == dice.grade;
}

}  // namespace pipfort
