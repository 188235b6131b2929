// What the results popups say about the two players of the match that has just ended.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/dice/dice_attributes.h"

namespace pipfort {

class ICharacterService;
class IMatchmakingService;

struct PlayerSummary {
    std::string name;
    std::string rating = "0";
    int winRate = 0;  // Percent.
    int ratingLevel = 0;
    std::vector<DiceAttributes> deck = {};
    int avatarID = 0;
    std::string photoURL = {};
};

// Rounded half to even; a player without a finished game has 100.
int WinRate(int wins, int losses);

PlayerSummary SummarizeUser(const IMatchmakingService& match, const ICharacterService& profile);
// Nothing when the result names no other player. The avatar is the one of the result.
std::optional<PlayerSummary> SummarizeOpponent(const IMatchmakingService& match);
// The avatar that the room gives the other player, or `otherwise` when the room names nobody else.
int RoomAvatarID(const IMatchmakingService& match, int otherwise);

}  // namespace pipfort
