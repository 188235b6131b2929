// One dice type at one collection level: an entry of the catalogue or of a match's deck.
#pragma once

#include <memory>

#include "battle/dice/dice_type.h"

namespace pipfort {

struct ParloTableTowersParamsItem;

inline constexpr int kDeckSize = 5;

enum class DiceQualityType { none = 0, common = 1, rare = 2, unique = 3, legendary = 4 };
enum class DiceAttackTargetType { none = 0, first = 1, random = 2, maxhp = 3 };

struct DiceAttributes {
    DiceType diceType = DiceType::none;
    DiceQualityType diceQualityType = DiceQualityType::none;
    DiceAttackTargetType attackTargetType = DiceAttackTargetType::none;
    int startLevel = 0;
    int sortID = 0;
    // Shared, because the tables are replaced at a reconnect and the catalogue is not.
    std::shared_ptr<const ParloTableTowersParamsItem> towersParams = nullptr;

    // The order of the collection: -1, 0 or 1.
    int CompareTo(const DiceAttributes& other) const {
        return (sortID > other.sortID) - (sortID < other.sortID);
    }
};

}  // namespace pipfort
