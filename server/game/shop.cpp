// What gems and ads buy: chests, coins and co-op keys.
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

void BuyChest(Context& context, Player& player, Request& request) {
    const std::vector<ShopChestRow>& offers = context.tables.ratingLevels.at(player.ratingLevel).shopChests;
    const int position = request.Int("id");
    // Positions count from 1: with three offers, 1 to 3 are accepted and 3 reads index 2. The
    // check is needed because the indexing below has none of its own, and the signed size keeps a
    // negative position from turning into a huge one.
    Require(position >= 1 && position <= std::ssize(offers), "noSuchOffer");
    const ShopChestRow& offer = offers[position - 1];
    // Payment comes before opening, so gems found in the chest can't help to pay for it.
    Pay(player.hardMoney, offer.price);
    request.Answer("chestRewards", OpenChest(context, player, offer.chestID));
}

void ConvertMoney(Context& context, Player& player, Request& request) {
    const int gems = request.Int("hardMoney");
    // The number of gems is both the price and the key of the offer, so it must match an entry
    // exactly. A number between two offers is refused.
    Require(context.tables.coinsForGems.contains(gems), "noSuchOffer");
    Pay(player.hardMoney, gems);
    Credit(player.softMoney, context.tables.coinsForGems.at(gems));
    request.Answer("hardMoney", player.hardMoney);
    request.Answer("softMoney", player.softMoney);
}

void BuyKeys(Context&, Player& player, Request&) {
    // Without this check a player with full keys would pay for nothing, and one above the limit
    // would even lose keys, as the count is set to the limit and not added to. The price is the
    // same however many keys are missing.
    Require(player.pveKeys < PveKeyLimit(player), "keysFull");
    Pay(player.hardMoney, variables::kPveKeysRefreshPrice);
    player.pveKeys = PveKeyLimit(player);
}

void TakeAdKey(Context& context, Player& player, Request&) {
    EarnPveKeyByAd(player, context.scheduler.UnixTime());
}

}  // namespace

void AddShopOperations(PlayerOperations& operations) {
    operations.OnAction("chest.buy", BuyChest);
    operations.OnAction("money.convert", ConvertMoney);
    operations.OnAction("pveKeys.buy", BuyKeys);
    operations.OnAction("pveKeys.ads", TakeAdKey);
}

}  // namespace pipfort::server
