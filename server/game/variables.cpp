/*
 * Answers a client's request for the game's tuning values. AddVariableOperations registers the
 * handler; on each request it builds one record of names and values, turns that into a list of key
 * and value pairs and puts the list in the answer. The values are the constants that the server's
 * own rules read, except the spell points, which the server's options may replace.
 */
#include "server/game/variables.h"

#include "server/context.h"
#include "server/core/request.h"
#include "server/game/operations.h"
#include "server/server_options.h"

namespace pipfort::server {
namespace {

// The client converts nothing here: a float where it expects an integer, or the reverse, ends its start-up.
Record AllVariables(const ServerOptions& options) {
    using namespace variables;
    // The type of a constant decides the kind of number that is sent: kCriticalChance, kBotWinRate
    // and kBotLosestreakWinRate are floats and the other constants hold integers, so a changed
    // type in the header reaches the client too.
    return MakeRecord({
        {"criticalChance", kCriticalChance},
        {"spellPoints", options.spellPoints.value_or(kSpellPoints)},
        {"diceCost", kDiceCost},
        {"rewardWinRatingMin", kRewardWinRatingMin},
        {"rewardWinRatingMax", kRewardWinRatingMax},
        {"rewardWinSoftMoney", kRewardWinSoftMoney},
        {"rewardStrikeMaxLength", kRewardStrikeMaxLength},
        {"rewardStrikeRatingK", kRewardStrikeRatingK},
        {"rewardStrikeSoftMoneyK", kRewardStrikeSoftMoneyK},
        {"rewardAdRating", kRewardAdRating},
        {"rewardAdSoftMoneyK", kRewardAdSoftMoneyK},
        {"loseRatingMin", kLoseRatingMin},
        {"loseRatingMax", kLoseRatingMax},
        {"baseCriticalDamage", kBaseCriticalDamage},
        {"matchmakingBotTime", kMatchmakingBotTime},
        {"botWinRate", kBotWinRate},
        {"pveChestCards", kPveChestCards},
        {"maxTowerLevel", kMaxTowerLevel},
        {"pveKeysMax", kPveKeysMax},
        {"pveKeysMaxVip", kPveKeysMaxVip},
        {"botLosestreakCount", kBotLosestreakCount},
        {"pveKeysRefreshPrice", kPveKeysRefreshPrice},
        {"botLosestreakWinRate", kBotLosestreakWinRate},
        {"pveKeysMaxAdCount", kPveKeysMaxAdCount},
        {"pveKeysMaxAdPeriod", kPveKeysMaxAdPeriod},
        {"resetRatePrice", kResetRatePrice},
        {"changeNamePrice", kChangeNamePrice},
        {"botVarietyLevel", kBotVarietyLevel},
        {"botVarietyTowers", kBotVarietyTowers},
        {"chestPvpLoseMaxAd", kChestPvpLoseMaxAd},
        {"chestPvpLoseAdPeriod", kChestPvpLoseAdPeriod},
        {"blackMarketBuyPrice", ListOf(kBlackMarketBuyPrice)},
        {"blackMarketCycleTime", kBlackMarketCycleTime},
        {"blackMarketMaxAd", kBlackMarketMaxAd},
        {"pveKeysRefreshPeriod", kPveKeysRefreshPeriod},
        {"coreProjectVersion", kCoreProjectVersion},
    });
}

void GetAllVariables(Context& context, Player&, Request& request) {
    const Record all = AllVariables(context.options);
    const List data = MakeList();
    // One field becomes one entry, such as {"key": "diceCost", "val": 10}. The value is passed on
    // as it is, so the black market's prices stay a list inside their entry.
    for (const auto& [key, value] : *all) data->emplace_back(MakeRecord({{"key", key}, {"val", value}}));
    request.Answer("data", data);
}

}  // namespace

void AddVariableOperations(PlayerOperations& operations) {
    operations.On("kit/vars.getAll", GetAllVariables);
}

}  // namespace pipfort::server
