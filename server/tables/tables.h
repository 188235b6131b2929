// The game's static tables: the files that clients download, and the rows that the server's own rules read.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pipfort::server {

// No player holds more cards of one type, which is how a top level is put out of reach.
inline constexpr int kMaxCardsHeld = 9998;

struct DiceLevelRow {
    int levelupCards = 0;
    int levelupPrice = 0;
    int levelupCrit = 0;
};

struct DiceTypeRow {
    int TopLevel() const { return levels.rbegin()->first; }

    int rarity = 0;
    int weight = 0;  // How often its cards are drawn, against the others of its rarity.
    int startLevel = 0;
    std::map<int, DiceLevelRow> levels;
};

// Cards of one dice type, or of any one type of a rarity. Exactly one of the two is set.
struct CardSource {
    int diceType = 0;
    int rarity = 0;
};

struct ChestSlot {
    CardSource source;
    int count = 0;
    double percent = 0;
};

struct ChestRow {
    int hardMoneyMin = 0;
    int hardMoneyMax = 0;
    int softMoneyMin = 0;
    int softMoneyMax = 0;
    std::vector<ChestSlot> slots;
};

struct ShopChestRow {
    int chestID = 0;
    int price = 0;
};

struct RatingLevelRow {
    int rating = 0;
    int chestPVE = 0;
    int chestBlackMarket = 0;
    int chestPVPLose = 0;
    std::vector<ShopChestRow> shopChests;
};

struct Prize {
    int softMoney = 0;
    int hardMoney = 0;
    int chestID = 0;
};

struct RoadStepRow {
    int rating = 0;
    Prize common;
    Prize vip;
};

// One candidate for a place in the black market.
struct MarketRow {
    std::string type;  // "chest" (that of the player's level), "card", "softMoney" or "hardMoney".
    CardSource cards;
    int count = 0;
    std::string currency;
    int price = 0;
    bool isNew = false;  // Prefers a dice type that the player lacks.
};

// What a row of a wave table says of how soon the next wave can come.
struct WaveRow {
    int minWave = 0;
    int maxWave = 0;  // 0 for the rows of the waves that no other row covers.
    int mobs = 0;
    double timeSpawnMin = 0;  // Seconds after each mob, or each co-op pair.
    double timeDelay =
        0;  // The most that the pause after the wave may last; it ends when the field is clear.
};

// The quickest that a battle of one mode can go.
struct BattlePace {
    std::vector<WaveRow> waves;
    // In world units a second, a boss at the height of its rush.
    double fastestMob = 0;
    double fastestBoss = 0;
};

// Maps are keyed by row id unless they say otherwise.
struct Tables {
    // Throws std::runtime_error, naming table and row, when a file is unreadable or breaks a rule.
    static Tables Load(const std::string& directory);

    int RatingLevelOf(int rating) const;

    std::map<std::string, std::string> files;  // Each table's JSON text, by name.

    std::map<int, DiceTypeRow> diceTypes;
    std::map<int, ChestRow> chests;
    std::map<int, RatingLevelRow> ratingLevels;
    std::map<int, RoadStepRow> road;
    std::map<int, Prize> dailyRewards;
    std::map<int, int> coinsForGems;               // By the gem amount.
    std::map<int, std::vector<MarketRow>> market;  // By position.
    std::map<std::string, int> gemsOfProduct;      // By store product id; passes give none.
    BattlePace duelPace;
    BattlePace coopPace;
};

}  // namespace pipfort::server
