// The player's name, dice collection and timers, and starting the rating over.
#include <algorithm>

#include "engine/base/text.h"
#include "server/core/player_text.h"
#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/core/scheduler.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/game/variables.h"
#include "server/storage/player.h"

namespace pipfort::server {
namespace {

constexpr std::size_t kMaxNameLength = 64;

// A moment that has already passed gives 0, not a negative time: from 500 to 380 is 0. The
// difference is taken in 64 bits and narrowed only afterwards.
int SecondsBetween(std::int64_t from, std::int64_t to) {
    return static_cast<int>(std::max<std::int64_t>(to - from, 0));
}

void UserInfo(Context& context, Player& player, Request& request) {
    const List towers = MakeList();
    for (const auto& [type, owned] : player.dice) {
        towers->emplace_back(
            MakeRecord({{"id", type}, {"itemID", type}, {"amount", owned.cards}, {"level", owned.level}}));
    }
    const std::int64_t now = context.scheduler.UnixTime();
    request.Answer("name", player.name);
    request.Answer("regTS", static_cast<int>(player.registeredAt));
    request.Answer("regSince", SecondsBetween(player.registeredAt, now));
    // Here the present comes first, unlike in "regSince", because these two count down to a moment
    // ahead.
    request.Answer("pveKeysTimeLeft", SecondsBetween(now, player.pveKeysRefillAt));
    request.Answer("pveKeysAdsTimeLeft", SecondsBetween(now, player.pveKeysAdsRefillAt));
    request.Answer("towers", towers);
}

void SetName(Context&, Player& player, Request& request) {
    player.name = CheckedText(request.Text("name"), kMaxNameLength);
    // The name is already set at this point, which is fine because a refusal discards the change.
    // Trimming serves only this test, so a name of nothing but spaces is refused, while others are
    // stored as CheckedText returned them.
    Require(!Trim(player.name).empty(), kParamsWrong);
}

// The record stays, and with it the road's rewards, claimed or not.
void ResetRating(Context&, Player& player, Request&) {
    // Keeps a player from paying for no effect. Someone at rating 0 who has played matches may
    // still reset, since the counters would change.
    Require(player.rating > 0 || player.gameCount > 0, "nothingToReset");
    Pay(player.hardMoney, variables::kResetRatePrice);
    player.rating = 0;
    player.gameCount = 0;
    player.gameWinCount = 0;
    player.winStreak = 0;
    player.lossStreak = 0;
}

}  // namespace

void AddProfileOperations(PlayerOperations& operations) {
    operations.OnAction("user.info", UserInfo);
    operations.OnAction("user.setName", SetName);
    operations.OnAction("user.resetRate", ResetRating);
}

}  // namespace pipfort::server
