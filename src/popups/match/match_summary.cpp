/*
 * Builds the summaries of both players from three sources: the finish result, the room data and
 * the profile. The local player is told apart by the signed-in id, and the first user with another
 * id counts as the other side. Missing room or profile data falls back to defaults, while a result
 * without a second player gives no opponent summary.
 */
#include "popups/match/match_summary.h"

#include <algorithm>
#include <cmath>

#include "api/profile/i_character_service.h"
#include "battle/game_scene_manager.h"
#include "engine/ui/text.h"
#include "net/auth/parlo_auth_communicator.h"
#include "net/social/social_user_profile.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

template <class User>
const User* FindUser(const std::vector<User>& users, bool isLocal) {
    // With isLocal false the comparison flips, so the first user whose id is not the player's own
    // matches. The pointer returned points into the given vector and lasts only as long as its
    // elements stay in place.
    const auto found = std::ranges::find_if(
        users, [=](const User& user) { return (user.id == ParloAuthCommunicator::UserID()) == isLocal; });
    return found == users.end() ? nullptr : &*found;
}

const RoomJoinUser* FindRoomUser(const IMatchmakingService& match, bool isLocal) {
    return match.RoomData() ? FindUser(match.RoomData()->users, isLocal) : nullptr;
}

// A bot keeps the name that it has played under.
std::string OpponentName(const RoomJoinUser* opponent) {
    if (!opponent) return "Opponent";
    const auto battle = GameSceneManager::Instance();
    // A name counts as a bot's when it contains "Bot" anywhere, in this case only. Without a
    // running battle the room's name is used.
    const bool isBot = opponent->name.find("Bot") != std::string::npos;
    return isBot && battle ? battle->opponentNameText->GetText() : opponent->name;
}

}  // namespace

int WinRate(int wins, int losses) {
    // Adding as floats keeps large counts from overflowing int. One win and 7 losses give 12.5,
    // which becomes 12; two wins and one loss give 67.
    const float games = static_cast<float>(wins) + static_cast<float>(losses);
    return games < 1 ? 100 : static_cast<int>(std::nearbyint(static_cast<float>(wins) / games * 100));
}

PlayerSummary SummarizeUser(const IMatchmakingService& match, const ICharacterService& profile) {
    const GameFinishModel& result = match.GameFinish();
    const RoomJoinUser* user = FindRoomUser(match, true);
    const auto attributes = profile.AllAttrs();
    const auto social = profile.FacebookProfile();
    return {.name = user ? user->name : "User",
            .rating = std::to_string(result.rating),
            .winRate = WinRate(result.wins, result.losses),
            .ratingLevel = result.ratingLevel,
            .deck = match.UserDeckList(),
            .avatarID = attributes ? attributes->avatarID : 0,
            .photoURL = social ? social->PhotoMediumURL : std::string()};
}

std::optional<PlayerSummary> SummarizeOpponent(const IMatchmakingService& match) {
    const UserModel* result = FindUser(match.GameFinish().users, false);
    if (!result) return std::nullopt;
    // Checks that both counts are present, not that they are above zero. If either is missing,
    // WinRate(0, 0) gives 100.
    const bool hasRecord = result->wins && result->losses;
    return PlayerSummary{.name = OpponentName(FindRoomUser(match, false)),
                         .rating = result->rating ? std::to_string(*result->rating) : std::string(),
                         .winRate = hasRecord ? WinRate(*result->wins, *result->losses) : WinRate(0, 0),
                         .ratingLevel = result->level,
                         .deck = match.OpponentDeckList(),
                         .avatarID = result->avatarID,
                         .photoURL = result->avatarURL};
}

int RoomAvatarID(const IMatchmakingService& match, int otherwise) {
    const RoomJoinUser* user = FindRoomUser(match, false);
    return user ? user->avatarID : otherwise;
}

}  // namespace pipfort
