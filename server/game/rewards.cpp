// What matches earn: the rating road, the co-op chest, and the chest offered after a loss.
#include <algorithm>

#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/core/scheduler.h"
#include "server/game/allowances.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/game/variables.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

void ClaimRoadStep(Context& context, Player& player, Request& request) {
    const int id = request.Int("id");
    const bool isVip = request.Flag("isVip");
    Require(context.tables.road.contains(id), "noSuchReward");
    const RoadStepRow& step = context.tables.road.at(id);
    // The record counts, not the current rating. A player with a record of 500 who has reset to 0
    // can still claim a step at 400.
    Require(player.ratingRecord >= step.rating, "notEnoughRating");
    Require(!isVip || player.pvpVipMode, "notVip");

    // Common and VIP claims are kept in separate lists, so one step can be claimed once in each,
    // in either order.
    std::vector<int>& claimed = isVip ? player.levelVipRewards : player.levelRewards;
    Require(std::ranges::count(claimed, id) == 0, "alreadyReceived");
    claimed.push_back(id);

    // A prize without a chest gives a null record. Its money has been credited by then, and the
    // answer simply has no "chestRewards".
    if (const Record chest = GivePrize(context, player, isVip ? step.vip : step.common)) {
        request.Answer("chestRewards", chest);
    }
}

void OpenPveChest(Context& context, Player& player, Request& request) {
    Require(player.pveCards >= variables::kPveChestCards, "notEnoughCards");
    // Only the price is taken, and cards beyond it count towards the next chest: at a price of 40,
    // a player with 45 keeps 5.
    player.pveCards -= variables::kPveChestCards;
    // The chest follows the rating level at the time of opening, not the level at which the cards
    // were earned.
    const int chestId = context.tables.ratingLevels.at(player.ratingLevel).chestPVE;
    request.Answer("chestRewards", OpenChest(context, player, chestId));
}

void OpenLossChest(Context& context, Player& player, Request& request) {
    // The allowance is spent before the chest is rolled, so a refusal there gives nothing away.
    SpendLossChest(player, context.scheduler.UnixTime());
    const int chestId = context.tables.ratingLevels.at(player.ratingLevel).chestPVPLose;
    request.Answer("chestRewards", OpenChest(context, player, chestId));
}

}  // namespace

void AddRewardOperations(PlayerOperations& operations) {
    operations.OnAction("user.levelReward", ClaimRoadStep);
    operations.OnAction("pveChest.open", OpenPveChest);
    operations.OnAction("chest.loseAds", OpenLossChest);
}

}  // namespace pipfort::server
