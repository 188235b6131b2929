// The state of one side of a match. Each client publishes it in the room, where a rejoin reads it back.
#pragma once

#include <utility>
#include <vector>

#include "battle/dice/dice_type.h"
#include "battle/records/json_record.h"

namespace pipfort {

inline constexpr int kMaxPowerUpLevel = 5;

// The player property, and for the bot's side the room property, that holds a side's JSON.
inline constexpr const char* kUserDataProperty = "data";
inline constexpr const char* kBotUserDataProperty = "botUserData";

// The power-up level of each dice type, in the order in which the types were first set.
class PowerUpLevels {
public:
    // 1 for a type that has not been set.
    int Level(DiceType type) const;
    void Set(DiceType type, int level);

    auto begin() const { return _levels.begin(); }
    auto end() const { return _levels.end(); }

private:
    std::vector<std::pair<DiceType, int>> _levels;
};

// clang-format off
struct UserDataModel {
    PIPFORT_JSON_RECORD(UserDataModel,
        (int, userSP),
        (int, curUserDiceCost),
        (PowerUpLevels, userPowerUps))
};
// clang-format on

}  // namespace pipfort
