// What a die is made from on both clients. Its type is in the name of its template.
#pragma once

#include "battle/records/json_record.h"

namespace pipfort {

// clang-format off
struct DiceModel {
    PIPFORT_JSON_RECORD(DiceModel,
        (int, grade),
        (int, pos),  // The slot on the owner's board.
        (int, powerUp),
        (float, criticalChance),
        (bool, isSummoned),
        (bool, isBot))
};
// clang-format on

}  // namespace pipfort
