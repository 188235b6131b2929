// Everything the server keeps about one player's progress. Fields named like an attribute are that attribute.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pipfort::server {

inline constexpr int kDeckCount = 3;
inline constexpr int kDeckSize = 5;

using Deck = std::vector<int>;  // Dice types.

struct OwnedDice {
    int level = 0;
    int cards = 0;

    bool operator==(const OwnedDice&) const = default;
};

struct MarketOffer {
    int id = 0;
    std::string type;  // "chest", "card", "softMoney" or "hardMoney".
    int itemID = 0;
    int amount = 0;
    std::string currency;  // "ad", "softMoney" or "hardMoney".
    int price = 0;
    bool isBought = false;

    bool operator==(const MarketOffer&) const = default;
};

// Times are seconds since 1970, UTC.
struct Player {
    const Deck& ActiveDeck() const { return decks.at(deckID); }
    std::vector<int> ActiveDeckLevels() const;

    bool operator==(const Player&) const = default;

    int id = 0;
    std::string name;
    std::int64_t registeredAt = 0;
    std::int64_t lastLoginAt = 0;
    int avatarID = 0;
    std::string facebook;
    std::string avatarURL;
    bool socialRewardTaken = false;

    int softMoney = 0;
    int hardMoney = 0;
    int numPayments = 0;
    bool pvpVipMode = false;
    bool pveVipMode = false;

    std::map<int, OwnedDice> dice;  // By dice type.
    std::array<Deck, kDeckCount> decks;
    int deckID = 0;
    int criticalDamage = 0;

    int rating = 0;
    int ratingRecord = 0;  // Follows the rating whenever the player is saved,
    int ratingLevel = 1;   // and so does this.
    int gameCount = 0;
    int gameWinCount = 0;
    int winStreak = 0;
    int lossStreak = 0;
    int pvpMaxWave = 0;
    std::vector<int> levelRewards;
    std::vector<int> levelVipRewards;

    int pveMaxWave = 0;
    int pvePartnerId = 0;  // Who shared that best wave; 0 for a bot.
    int pveCards = 0;
    int pveKeys = 0;
    int pveKeysAds = 0;
    std::int64_t pveKeysRefillAt = 0;
    std::int64_t pveKeysAdsRefillAt = 0;

    bool lossChestOffered = false;
    int lossChestsLeft = 0;
    std::int64_t lossChestsRefillAt = 0;

    int dailyBonusDay = 1;
    std::int64_t dailyBonusDueAt = 0;

    std::vector<MarketOffer> market;
    std::int64_t marketRefreshAt = 0;
    int blackMarketAdCount = 0;
    int blackMarketBuyCount = 0;
};

}  // namespace pipfort::server
