/*
 * Keeps one row in open_matches for each match that is still undecided, and books what the match
 * costs and earns. Open adds the row, while Settle and CallOff remove it in the same transaction
 * that credits the players or returns their keys, so the row tells after a crash whether anything
 * is still owed. A PvP match costs no key, but its row still supplies the room id.
 */
#include "server/match/match_ledger.h"

#include <algorithm>

#include "data/expando_object.h"
#include "server/context.h"
#include "server/core/chance.h"
#include "server/core/scheduler.h"
#include "server/game/allowances.h"
#include "server/game/variables.h"
#include "server/storage/database.h"
#include "server/storage/player_store.h"

namespace pipfort::server {
namespace {

using namespace variables;

struct RewardLine {
    int rating = 0;
    int softMoney = 0;
};

// A PvP result always has these three lines: for the match itself, the run of wins, and the ad boost.
using PvpRewards = std::array<RewardLine, 3>;

// Reads the streak as it was before this match: a first win earns no streak bonus, and a win after
// seven others counts as 5, which gives 10 rating and 50 soft money.
PvpRewards RollRewards(const Player& player, const Side& side, Chance& chance) {
    PvpRewards lines;
    if (!side.isWinner) {
        // The loss stops at what the player has: with a rating of 6 and a roll of 15, the line
        // says -6 and the rating ends at 0.
        lines[0].rating = -std::min(player.rating, chance.Between(kLoseRatingMin, kLoseRatingMax));
        return lines;
    }
    const int streak = std::min(player.winStreak, kRewardStrikeMaxLength);
    lines[0] = {chance.Between(kRewardWinRatingMin, kRewardWinRatingMax), kRewardWinSoftMoney};
    lines[1] = {streak * kRewardStrikeRatingK, streak * kRewardStrikeSoftMoneyK};
    // The first line has already paid the soft money once, so the boost adds the factor less one:
    // 40 * (2 - 1) = 40, or 80 together.
    if (side.isBoosted) lines[2] = {kRewardAdRating, kRewardWinSoftMoney * (kRewardAdSoftMoneyK - 1)};
    return lines;
}

// Both return the fields of the result that depend on the mode.
Record CreditPvp(Player& player, const Side& side, Context& context) {
    const List rewards = MakeList();
    // All three lines are rolled before the loop body first changes the player, and the streaks
    // are updated only after the loop. Moving either would change the amounts.
    for (const RewardLine& line : RollRewards(player, side, context.chance)) {
        player.rating += line.rating;
        player.softMoney += line.softMoney;
        rewards->emplace_back(
            MakeRecord({{"rating", line.rating}, {"softMoney", line.softMoney}, {"hardMoney", 0}}));
    }
    ++player.gameCount;
    if (side.isWinner) ++player.gameWinCount;
    player.winStreak = side.isWinner ? player.winStreak + 1 : 0;
    player.lossStreak = side.isWinner ? 0 : player.lossStreak + 1;
    const bool offersChest = OfferLossChest(player, !side.isWinner, context.scheduler.UnixTime());
    return MakeRecord({{"rewards", rewards}, {"pveCards", 0}, {"chestLoseAds", offersChest}});
}

// Pays one card for each wave, so wave 12 gives 12 cards. The partner is stored only with a new
// best wave; reaching the old best again keeps the earlier partner, and 0 stands for a bot.
Record CreditCoop(Player& player, const Profile& partner, int wave) {
    player.pveCards += wave;
    if (wave > player.pveMaxWave) {
        player.pveMaxWave = wave;
        player.pvePartnerId = partner.IsBot() ? 0 : partner.id;
    }
    return MakeRecord({{"rewards", MakeList()}, {"pveCards", wave}, {"chestLoseAds", false}});
}

// Must wait until both sides are credited, because the list of users in each result shows the new
// rating and record of both.
void CompleteResult(const Match& match, const Side& side) {
    ExpandoObject& result = *side.result;
    result.Set("isWin", side.isWinner);
    result.Set("rating", side.profile.rating);
    result.Set("ratingLevel", side.profile.level);
    result.Set("wins", side.profile.wins);
    result.Set("losses", side.profile.losses);
    result.Set("maxWave", match.wave);
    result.Set("gameID", match.gameId);
    result.Set("users", match.Users());
}

}  // namespace

MatchLedger::MatchLedger(Context& context) : _context(context) {
    // AUTOINCREMENT never hands out the id of a deleted row again.
    context.database.Execute(
        "CREATE TABLE IF NOT EXISTS open_matches (room_id INTEGER PRIMARY KEY AUTOINCREMENT, "
        "is_pvp INTEGER NOT NULL, first_id INTEGER NOT NULL, second_id INTEGER NOT NULL)");
    // Each match is called off in a transaction of its own, so if the start-up breaks off here,
    // the rows not yet handled are still there for the next one.
    for (const Database::Row& row : context.database.Query("SELECT room_id FROM open_matches"))
        CallOff(row.Int(0));
}

int MatchLedger::Open(const Match& match) {
    int roomId = 0;
    // The keys and the row belong together: keys spent without a row could not be given back after
    // a restart.
    _context.database.Transact([&] {
        for (const Side& side : match.sides) {
            if (match.isPvp || side.profile.IsBot()) continue;
            _context.players.Update(
                side.profile.id, [&](Player& player) { SpendPveKey(player, _context.scheduler.UnixTime()); });
        }
        roomId = _context.database.Insert(
            "INSERT INTO open_matches (is_pvp, first_id, second_id) VALUES (?, ?, ?)",
            {match.isPvp ? 1 : 0, match.sides[0].profile.id, match.sides[1].profile.id});
    });
    return roomId;
}

Match MatchLedger::Settle(Match match) {
    _context.database.Transact([&] {
        _context.database.Execute("DELETE FROM open_matches WHERE room_id = ?", {match.roomId});
        for (Side& side : match.sides) {
            if (side.profile.IsBot()) continue;
            // The profile comes from the player that Update returns, so it holds the values after
            // the credit. A bot is skipped above and keeps an empty result.
            side.profile = Profile::Of(_context.players.Update(side.profile.id, [&](Player& player) {
                side.result = match.isPvp ? CreditPvp(player, side, _context)
                                          : CreditCoop(player, match.OpponentOf(side).profile, match.wave);
            }));
        }
    });
    for (const Side& side : match.sides) {
        if (side.result) CompleteResult(match, side);
    }
    return match;
}

// The row is read before it is deleted, and only a co-op row is read, so a PvP match just loses
// its row. A second call for the same room finds no row and gives no key twice.
void MatchLedger::CallOff(int roomId) {
    Database& database = _context.database;
    database.Transact([&] {
        const auto coop = database.QueryOne(
            "SELECT first_id, second_id FROM open_matches WHERE room_id = ? AND is_pvp = 0", {roomId});
        database.Execute("DELETE FROM open_matches WHERE room_id = ?", {roomId});
        if (!coop) return;
        for (const int userId : {coop->Int(0), coop->Int(1)}) {
            if (userId == kBotId) continue;
            _context.players.Update(userId, [](Player& player) {
                // Keys may have refilled during the match. With a limit of 5, a player back at 5
                // stays there, and one at 4 gets the key.
                if (player.pveKeys < PveKeyLimit(player)) ++player.pveKeys;
            });
        }
    });
}

}  // namespace pipfort::server
