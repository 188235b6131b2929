// One row of a leaderboard, with the JSON texts of its players read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/declared_fields.h"

namespace pipfort {

// clang-format off
struct LeaderboardInfoModel {
    PIPFORT_FIELDS(
        (std::vector<int>, deck),
        (std::string, name),
        (int, id),
        (int, rating),
        (std::string, avatarURL),
        (std::optional<int>, avatarID),
        (std::vector<int>, deckLevels))
};
// clang-format on

struct LeaderboardRecordModel {
    LeaderboardRecordModel(int recordID, int recordPlace, float recordScore, std::string infoText,
                           std::string customInfoText);

    // Without trailing zeros.
    std::string ScoreText() const;

    int id;
    int place;
    // Rating points, or the wave reached.
    float score;
    // The player, and on the co-op board the partner. A text that cannot be read counts as empty.
    std::string info;
    std::optional<LeaderboardInfoModel> deserializedInfo;
    std::string customInfo;
    std::optional<LeaderboardInfoModel> deserializedCustomInfo;
};

}  // namespace pipfort
