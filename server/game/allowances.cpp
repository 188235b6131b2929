/*
 * Applies one refill rule to three allowances whose counts and times lie in the player's record.
 * Keys, AdKeys and LossChests each build a short-lived view that refers to those fields, so its
 * const methods do change the player. Refills happen only when one of these functions is called
 * with the current time.
 */
#include "server/game/allowances.h"

#include <algorithm>

#include "server/core/refusal.h"
#include "server/game/variables.h"
#include "server/storage/player.h"

namespace pipfort::server {
namespace {

// A view of one of a player's allowances.
struct Allowance {
    void Refill(std::int64_t now) const {
        // Only ever raises the count: a player with 5 left keeps them when the limit is 3. The
        // time stays as it is, so repeating this changes nothing until something is spent.
        if (now >= refillAt) left = std::max(left, limit);
    }

    void Spend(std::int64_t now, const char* refusal) const {
        Refill(now);
        Require(left > 0, refusal);
        --left;
        // The period starts with the first draw after a refill. With limit 3, period 100 and a
        // refill time already past, spending at 1000 leaves 2 and sets 1100; spending at 1050
        // leaves 1 and moves nothing; at 1100 the count is 3 again.
        if (now >= refillAt) refillAt = now + period;
    }

    int& left;
    std::int64_t& refillAt;
    int limit;
    int period;
};

Allowance Keys(Player& player) {
    return {player.pveKeys, player.pveKeysRefillAt, PveKeyLimit(player), variables::kPveKeysRefreshPeriod};
}

Allowance AdKeys(Player& player) {
    return {player.pveKeysAds, player.pveKeysAdsRefillAt, variables::kPveKeysMaxAdCount,
            variables::kPveKeysMaxAdPeriod};
}

Allowance LossChests(Player& player) {
    return {player.lossChestsLeft, player.lossChestsRefillAt, variables::kChestPvpLoseMaxAd,
            variables::kChestPvpLoseAdPeriod};
}

}  // namespace

int PveKeyLimit(const Player& player) {
    return player.pveVipMode ? variables::kPveKeysMaxVip : variables::kPveKeysMax;
}

void RefillAllowances(Player& player, std::int64_t now) {
    // The list copies the views, but their references still reach the player.
    for (const Allowance& allowance : {Keys(player), AdKeys(player), LossChests(player)})
        allowance.Refill(now);
}

void SpendPveKey(Player& player, std::int64_t now) {
    Keys(player).Spend(now, "notEnoughKeys");
}

bool OfferLossChest(Player& player, bool lost, std::int64_t now) {
    LossChests(player).Refill(now);
    player.lossChestOffered = lost && player.lossChestsLeft > 0;
    return player.lossChestOffered;
}

void SpendLossChest(Player& player, std::int64_t now) {
    Require(player.lossChestOffered, "noChest");
    LossChests(player).Spend(now, "noChest");
    // Each offer is good for one chest; the next needs another loss.
    player.lossChestOffered = false;
}

void EarnPveKeyByAd(Player& player, std::int64_t now) {
    // Checked before the ad allowance is touched, so that a player with full keys does not use up
    // an ad.
    Require(player.pveKeys < PveKeyLimit(player), "keysFull");
    AdKeys(player).Spend(now, "limitReached");
    ++player.pveKeys;
}

}  // namespace pipfort::server
