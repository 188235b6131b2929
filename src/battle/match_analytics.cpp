/*
 * Builds one analytics record when a match starts and one when it has ended, and sends each under
 * an event name chosen by the game mode. The start record takes both decks from the room data,
 * while the finish record joins the server's result with the sides' state and the totals that the
 * caller hands in. The match, the profile and the state are only read, and nothing is kept from
 * one report to the next.
 */
#include "battle/match_analytics.h"

#include "api/profile/i_character_service.h"
#include "api/tables/dice_rows.h"
#include "battle/i_game_scene_service.h"
#include "data/expando_object.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "net/auth/parlo_auth_communicator.h"
#include "services/analytics/analytics_tracker.h"
#include "services/match/i_matchmaking_service.h"

namespace pipfort {
namespace {

// The format gets the die as {0} and its level as {1}: dice 3 and 7 at levels 2 and 5 become "[3,
// 2][7, 5]" with "[{0}, {1}]".
std::string DeckText(const RoomJoinUser& user, std::string_view format) {
    std::string text;
    // Dice and levels are separate lists that may differ in length. The shortest bound wins, so a
    // die without a level is left out and no index runs past an end.
    const std::size_t count = std::min({user.deck.size(), user.deckLevels.size(), std::size_t{kDeckSize}});
    for (std::size_t i = 0; i < count; ++i) text += FormatText(format, user.deck[i], user.deckLevels[i]);
    return text;
}

// Type 3 at level 2 and type 7 at level 1 give "[dice3: 2][dice7: 1]"; a side without power-ups
// gives an empty text.
std::string PowerUpText(const UserDataModel& side) {
    std::string text;
    for (const auto& [type, level] : side.userPowerUps) {
        text += fmt::format("[dice{}: {}]", static_cast<int>(type), level);
    }
    return text;
}

// Returns a copy, and default attributes if the profile has none, so a report can be built either
// way.
UserAttributes AttributesOf(const ICharacterService& profile) {
    return profile.AllAttrs() ? *profile.AllAttrs() : UserAttributes();
}

// A result may hold several rewards, while the report has one figure each for hard money, soft
// money and rating. An empty list gives the model's defaults.
RewardModel Sum(const std::vector<RewardModel>& rewards) {
    RewardModel sum;
    for (const RewardModel& reward : rewards) {
        sum.hardMoney += reward.hardMoney;
        sum.softMoney += reward.softMoney;
        sum.rating += reward.rating;
    }
    return sum;
}

}  // namespace

void TrackMatchStart(const IMatchmakingService& match, const ICharacterService& profile) {
    const auto& room = match.RoomData();
    if (!room) return;
    std::string towers;
    std::string opponentTowers;
    for (const RoomJoinUser& user : room->users) {
        // Any user with another id counts as the opponent. The two formats differ in their spaces,
        // "[3, 2]" against "[3,2] ", and so do the reported texts.
        if (user.id == ParloAuthCommunicator::UserID()) {
            towers += DeckText(user, "[{0}, {1}]");
        } else {
            opponentTowers += DeckText(user, "[{0},{1}] ");
        }
    }
    const UserAttributes attributes = AttributesOf(profile);
    const bool isPvP = match.GameMode() == GameMode::PvP;
    AnalyticsTracker::TrackEvent(
        isPvP ? AnalyticsTracker::EVENT_START_PVP : AnalyticsTracker::EVENT_START_PVE,
        MakeRecord({{"towers", towers},
                    {"opponentTowers", opponentTowers},
                    {"critDamage", profile.CriticalDamage()},
                    {"rating", attributes.rating},
                    {"hardMoney", attributes.hardMoney},
                    {"softMoney", attributes.softMoney}}));
}

void TrackMatchFinish(const IGameSceneService& state, const MatchTotals& totals,
                      const IMatchmakingService& match, const ICharacterService& profile) {
    const RewardModel rewards = Sum(*match.GameFinish().rewards);
    // The const fixes the handle and not the record behind it, which still takes the fields set
    // below.
    const Record properties = MakeRecord({{"totalDamage", totals.damage},
                                          {"ratingLevel", AttributesOf(profile).ratingLevel},
                                          {"ratingSaldo", rewards.rating},
                                          {"isWin", match.GameFinish().isWin},
                                          {"boss", ""},
                                          {"userPowerUp", PowerUpText(state.UserData())},
                                          {"opponentPowerUp", PowerUpText(state.OppUserData())},
                                          {"giveUp", match.IsGiveUp()},
                                          {"sp", totals.sp},
                                          {"hardMoney", rewards.hardMoney},
                                          {"softMoney", rewards.softMoney}});
    int levelSum = 0;
    for (const DiceAttributes& entry : match.UserDeckList()) {
        // One property per deck entry, named after its type, so the set of names varies with the
        // deck. Levels 3, 4 and 5 make a "sum" of 12.
        properties->Set(fmt::format("dice{}", static_cast<int>(entry.diceType)), entry.towersParams->level);
        levelSum += entry.towersParams->level;
    }
    properties->Set("sum", levelSum);
    properties->Set("waves", state.WaveCount());
    // Whole seconds, halves to even, still sent as a float: 92.5 is reported as 92.
    properties->Set("time", static_cast<float>(RoundHalfEven(totals.seconds)));
    const bool isPvP = match.GameMode() == GameMode::PvP;
    AnalyticsTracker::TrackEvent(
        isPvP ? AnalyticsTracker::EVENT_FINISH_PVP : AnalyticsTracker::EVENT_FINISH_PVE, properties);
}

}  // namespace pipfort
