// What the results popups say about the other player of a match.
#include "popups/match/match_summary.h"

#include <gmock/gmock.h>

#include "net/auth/parlo_auth_communicator.h"
#include "tests/support/battle_doubles.h"
#include "tests/support/stepped_engine.h"

namespace pipfort {
namespace {

constexpr int kOwnId = 5;

struct MatchSummary : testing::Test, SteppedEngine {
    MatchSummary() {
        ParloAuthCommunicator::SetUserID(kOwnId);
        match.roomData.emplace();
        for (const auto& [id, avatar] : {std::pair(kOwnId, 1), std::pair(8, 2)}) {
            RoomJoinUser user;
            user.id = id;
            user.name = "Player";
            user.avatarID = avatar;
            match.roomData->users.push_back(user);
        }
        UserModel other;
        other.id = 8;
        other.avatarID = 4;
        match.gameFinish.users = {other};
    }

    FixedMatch match;
};

// A co-op partner shows the result's avatar; a duel's opponent the room's, where the room names one.
TEST_F(MatchSummary, TheOtherPlayersAvatarComesFromTheResultOrForADuelFromTheRoom) {
    EXPECT_EQ(SummarizeOpponent(match)->avatarID, 4);
    EXPECT_EQ(RoomAvatarID(match, 4), 2);

    match.roomData->users.pop_back();
    EXPECT_EQ(RoomAvatarID(match, 4), 4);
}

}  // namespace
}  // namespace pipfort
