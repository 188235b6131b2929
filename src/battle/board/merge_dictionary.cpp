/*
 * Picks what a drop does by trying the pairing rules in table order, with the entry of the dropped
 * die's own type preferred over an earlier match.
 */
#include "battle/board/merge_dictionary.h"

#include <algorithm>

#include "battle/board/merge_actions.h"
#include "battle/board/merge_rules.h"
#include "battle/dice/dice_stats.h"

namespace pipfort {

MergeDictionary::MergeDictionary()
    : DiceMergeDictionary{
          {DiceType::joker, {MergeRules::IsJokerMerge, MergeActions::JokerMergeAction}},
          {DiceType::castling, {MergeRules::IsCastlingMerge, MergeActions::Swap}},
          {DiceType::supply, {MergeRules::IsSupplyMerge, MergeActions::SupplyMergeAction}},
          {DiceType::mimic, {MergeRules::IsMimicMerge, MergeActions::DefaultMergeAction}},
          {DiceType::none, {MergeRules::IsDefaultMerge, MergeActions::DefaultMergeAction}},
      } {}

const MergeNode* MergeDictionary::Find(const DiceStats& placedDice, const DiceStats& dice) const {
    if (placedDice.grade >= kMaxDiceGrade || placedDice.modifiers.isSilenced || dice.modifiers.isSilenced) {
        return nullptr;
    }
    // A mimic dropped on a castling die of its grade matches the castling entry first but still
    // gets the mimic one; at another grade only the castling rule holds, and that entry is
    // returned.
    const MergeNode* first = nullptr;
    for (const auto& [type, node] : DiceMergeDictionary) {
        if (!node.mergeRule(placedDice, dice)) continue;
        if (type == placedDice.attributes.diceType) return &node;
        if (!first) first = &node;
    }
    return first;
}

// Leaves out the grade and silence checks of Find, so a pair can pass here and still yield null
// there.
bool MergeDictionary::AnyRuleHolds(const DiceStats& placedDice, const DiceStats& dice) const {
    return std::ranges::any_of(DiceMergeDictionary,
                               [&](const auto& entry) { return entry.second.mergeRule(placedDice, dice); });
}

}  // namespace pipfort
