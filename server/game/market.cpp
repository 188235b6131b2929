// The black market: a few offers drawn for each player, which last one cycle unless refreshed early.
#include <algorithm>

#include "server/core/chance.h"
#include "server/core/refusal.h"
#include "server/core/request.h"
#include "server/core/scheduler.h"
#include "server/game/belongings.h"
#include "server/game/operations.h"
#include "server/game/variables.h"
#include "server/storage/player.h"
#include "server/tables/tables.h"

namespace pipfort::server {
namespace {

// Settles what an offer sells at the moment it is drawn: for a chest, the one of the player's
// rating level at that time, for a card, a dice type. Other rows sell money and need no item,
// hence 0.
int DrawItem(Context& context, const Player& player, const MarketRow& row) {
    if (row.type == "chest") return context.tables.ratingLevels.at(player.ratingLevel).chestBlackMarket;
    if (row.type != "card") return 0;

    std::vector<int> avoid;
    // Restock adds to this list while it draws, so it holds the offers of the earlier positions,
    // and their card types are avoided.
    for (const MarketOffer& offer : player.market) {
        if (offer.type == "card") avoid.push_back(offer.itemID);
    }
    // If the player already owns every type of the rarity, DrawDiceType falls back to the whole
    // rarity, so the offer is still filled.
    if (row.isNew) {
        for (const auto& [type, owned] : player.dice) avoid.push_back(type);
    }
    return DrawDiceType(context, row.cards, avoid);
}

// An early refresh leaves the cycle's end where it is.
void Restock(Context& context, Player& player) {
    const std::int64_t now = context.scheduler.UnixTime();
    // A new cycle counts from now, not from the old end. A player who returns several cycles late
    // still gets one of full length.
    if (now >= player.marketRefreshAt) player.marketRefreshAt = now + variables::kBlackMarketCycleTime;

    // The old offers must go before the drawing starts, or DrawItem would avoid their types and
    // each position would appear twice.
    player.market.clear();
    for (const auto& [position, candidates] : context.tables.market) {
        const MarketRow& row = context.chance.OneOf(candidates);
        // The table position becomes the offer's ID, which Buy later looks up as "pos".
        player.market.push_back({.id = position,
                                 .type = row.type,
                                 .itemID = DrawItem(context, player, row),
                                 .amount = row.count,
                                 .currency = row.currency,
                                 .price = row.price});
    }
}

void GetOffers(Context& context, Player& player, Request& request) {
    // An empty list means that stock is due: CatchUp clears it once the cycle has ended, and the
    // drawing waits until the player looks.
    if (player.market.empty()) Restock(context, player);

    const List list = MakeList();
    for (const MarketOffer& offer : player.market) {
        list->emplace_back(MakeRecord({{"id", offer.id},
                                       {"type", offer.type},
                                       {"itemID", offer.itemID},
                                       {"amount", offer.amount},
                                       {"currency", offer.currency},
                                       {"price", offer.price},
                                       {"isBought", offer.isBought}}));
    }
    request.Answer("timeLeft", static_cast<int>(player.marketRefreshAt - context.scheduler.UnixTime()));
    request.Answer("list", list);
}

// Anything other than "softMoney" counts as hard money, so callers must deal with "ad", "card" and
// "chest" before they ask.
int& BalanceOf(Player& player, const std::string& currency) {
    return currency == "softMoney" ? player.softMoney : player.hardMoney;
}

void Buy(Context& context, Player& player, Request& request) {
    const auto offer = std::ranges::find(player.market, request.Int("pos"), &MarketOffer::id);
    Require(offer != player.market.end(), "noSuchOffer");
    Require(!offer->isBought, "alreadyBought");
    // An offer priced in "ad" takes nothing from either balance.
    if (offer->currency != "ad") Pay(BalanceOf(player, offer->currency), offer->price);
    offer->isBought = true;

    if (offer->type == "chest") {
        request.Answer("chestRewards", OpenChest(context, player, offer->itemID));
        return;
    }
    if (offer->type == "card") {
        GiveCards(player, context.tables, offer->itemID, offer->amount);
    } else {
        // For a money offer the type names the balance to raise, so the lookup used for the price
        // also serves for the goods.
        Credit(BalanceOf(player, offer->type), offer->amount);
    }
    request.Answer("reward", RewardRecord(offer->type, offer->itemID, offer->amount));
}

void RefreshForAd(Context& context, Player& player, Request&) {
    Require(player.blackMarketAdCount < variables::kBlackMarketMaxAd, "limitReached");
    ++player.blackMarketAdCount;
    Restock(context, player);
}

void RefreshForCoins(Context& context, Player& player, Request&) {
    // The price list also sets the limit. With three prices, counts 0, 1 and 2 pay the first,
    // second and third, and a count of 3 is refused before it could index past the end. CatchUp
    // sets the count back to 0 when the cycle ends.
    Require(player.blackMarketBuyCount < std::ssize(variables::kBlackMarketBuyPrice), "limitReached");
    Pay(player.softMoney, variables::kBlackMarketBuyPrice.at(player.blackMarketBuyCount));
    ++player.blackMarketBuyCount;
    Restock(context, player);
}

}  // namespace

void AddMarketOperations(PlayerOperations& operations) {
    operations.OnAction("market.get", GetOffers);
    operations.OnAction("market.buy", Buy);
    operations.OnAction("market.resetAds", RefreshForAd);
    operations.OnAction("market.resetSoft", RefreshForCoins);
}

}  // namespace pipfort::server
