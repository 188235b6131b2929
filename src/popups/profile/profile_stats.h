// The figures on a player's profile card, and the rules that turn them into what it shows.
#pragma once

#include <string>
#include <vector>

#include "api/declared_fields.h"

namespace pipfort {

struct UserAttribute;

struct ProfileStats {
    // In the order in which another player's are asked for.
    // clang-format off
    PIPFORT_FIELDS(
        (float, rating),
        (int, ratingLevel),
        (int, gameWinCount),
        (int, gameCount),
        (float, ratingRecord),
        (int, towerCount),
        (int, avatarID),
        (std::string, facebook),
        (int, pveMaxWave))
    // clang-format on

    static std::vector<std::string> Keys();
    // What is missing, null or no number is 0.
    static ProfileStats Parse(const std::vector<UserAttribute>& attributes);

    // In whole percent; 100 before the first game.
    int WinRate() const;
};

// Where a rating lies, from 0 to 100, on a scale that gives each of the rising thresholds an equal share.
float RatingScaleValue(float rating, const std::vector<int>& thresholds);

}  // namespace pipfort
