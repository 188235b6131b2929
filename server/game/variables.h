// The game's tuning values. The client fetches those it shows; the server's rules use them all.
#pragma once

#include <array>

namespace pipfort::server::variables {

inline constexpr int kHour = 60 * 60;
inline constexpr int kDay = 24 * kHour;

// The battle.
inline constexpr float kCriticalChance = 5;  // Percent.
inline constexpr int kBaseCriticalDamage = 100;
inline constexpr int kSpellPoints = 100;
inline constexpr int kDiceCost = 10;
inline constexpr int kMaxTowerLevel = 15;

// PvP results. Every win in a row, up to the longest streak, adds the two streak bonuses.
inline constexpr int kRewardWinRatingMin = 25;
inline constexpr int kRewardWinRatingMax = 35;
inline constexpr int kRewardWinSoftMoney = 40;
inline constexpr int kRewardStrikeMaxLength = 5;
inline constexpr int kRewardStrikeRatingK = 2;
inline constexpr int kRewardStrikeSoftMoneyK = 10;
inline constexpr int kRewardAdRating = 10;
inline constexpr int kRewardAdSoftMoneyK = 2;
inline constexpr int kLoseRatingMin = 10;
inline constexpr int kLoseRatingMax = 20;
inline constexpr int kChestPvpLoseMaxAd = 3;
inline constexpr int kChestPvpLoseAdPeriod = kDay;

// The bot.
inline constexpr int kMatchmakingBotTime = 5;  // Seconds.
inline constexpr float kBotWinRate = 50;       // Percent.
inline constexpr int kBotLosestreakCount = 2;
inline constexpr float kBotLosestreakWinRate = 20;
inline constexpr int kBotVarietyLevel = 1;
inline constexpr int kBotVarietyTowers = 2;

// Co-op. The countdown to new keys shows no days, so the periods stay under one.
inline constexpr int kPveChestCards = 40;
inline constexpr int kPveKeysMax = 5;
inline constexpr int kPveKeysMaxVip = 10;
inline constexpr int kPveKeysRefreshPeriod = 8 * kHour;
inline constexpr int kPveKeysRefreshPrice = 30;  // Gems.
inline constexpr int kPveKeysMaxAdCount = 3;
inline constexpr int kPveKeysMaxAdPeriod = 12 * kHour;

// The black market.
inline constexpr int kBlackMarketCycleTime = 6 * kHour;
inline constexpr int kBlackMarketMaxAd = 2;
inline constexpr std::array kBlackMarketBuyPrice{100, 200, 400};  // Coins, for each refresh in a cycle.

// The profile.
inline constexpr int kResetRatePrice = 100;  // Gems.
inline constexpr int kChangeNamePrice = 0;

inline constexpr int kCoreProjectVersion = 1;

}  // namespace pipfort::server::variables
