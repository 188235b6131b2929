// The server's game variables as typed values.
#pragma once

#include "api/declared_fields.h"
#include "data/value.h"

namespace pipfort {

struct GameVariable;

struct GameVariables {
    // clang-format off
    PIPFORT_FIELDS(
        (float, criticalChance),
        (int, spellPoints),
        (int, diceCost),
        (int, rewardWinRatingMin),
        (int, rewardWinRatingMax),
        (int, rewardWinSoftMoney),
        (int, rewardStrikeMaxLength),
        (int, rewardStrikeRatingK),
        (int, rewardStrikeSoftMoneyK),
        (int, rewardAdRating),
        (int, rewardAdSoftMoneyK),
        (int, loseRatingMin),
        (int, loseRatingMax),
        (int, baseCriticalDamage),
        (int, matchmakingBotTime),
        (float, botWinRate),
        (int, pveChestCards),
        (int, maxTowerLevel),
        (int, pveKeysMax),
        (int, pveKeysMaxVip),
        (int, botLosestreakCount),
        (int, pveKeysRefreshPrice),
        (float, botLosestreakWinRate),
        (int, pveKeysMaxAdCount),
        (int, pveKeysMaxAdPeriod),
        (int, resetRatePrice),
        (int, changeNamePrice),
        (int, botVarietyLevel),
        (int, botVarietyTowers),
        (int, chestPvpLoseMaxAd),
        (int, chestPvpLoseAdPeriod),
        (Value, blackMarketBuyPrice),
        (int, blackMarketCycleTime),
        (int, blackMarketMaxAd),
        (int, pveKeysRefreshPeriod),
        (int, coreProjectVersion))
    // clang-format on

    // Sets the field of that name, if there is one. Throws MalformedMessage unless the value is exactly of
    // its kind.
    void Store(const GameVariable& variable);
};

}  // namespace pipfort
