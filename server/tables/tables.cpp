/*
 * Builds the server's typed tables from the JSON files, or throws at the first broken rule, so
 * that a caller does not get a half-filled result. Load opens the files first and then runs one
 * reader after another on the same Tables object. Later readers look things up in what earlier
 * ones stored: card sources need the dice types, and chest references need the chests. The parsed
 * files live only as long as Load runs; what stays is their raw text and the typed rows.
 */
#include "server/tables/tables.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "server/game/variables.h"
#include "server/tables/battle_rules.h"
#include "server/tables/table_file.h"

namespace pipfort::server {
namespace {

// Each name is both the file's name without ".json" and the key under which the readers ask for
// it. A reader that asks for a name not listed here makes at() throw.
constexpr std::array kTableNames{"Enemies",       "EnemiesWaves",    "TowersTypes",  "TowersParams",
                                 "TowersPowerup", "RewardsRating",   "Chests",       "RatingLevels",
                                 "ChestsLevels",  "CurrencyConvert", "DailyRewards", "EnemiesWavesPVE",
                                 "BossSkills",    "BlackMarket",     "Items"};

// What the client has pictures and cells for.
constexpr int kDiceTypeCount = 44;
constexpr int kRarityCount = 4;
constexpr int kChestPictureCount = 6;
constexpr int kChestSlotCount = 10;
constexpr int kShopChestCells = 3;
constexpr int kExchangeCells = 3;
constexpr int kDailyBonusCells = 7;
constexpr int kMarketCells = 6;

constexpr int kMaxDrawWeight = 100;

// Works in three passes: the types, then their levels, then a search for gaps. The levels come
// from another table in any order, so a gap shows only once they are all in.
void ReadDice(const TableFiles& files, Tables& tables) {
    // The minimum here and the upper limit in the loop together leave exactly the ids 1 to 44.
    const std::vector<TableRow>& types = files.at("TowersTypes").NumberedRows(kDiceTypeCount);
    for (const TableRow& row : types) {
        row.Check(row.Id() <= kDiceTypeCount, "the client has no such dice type");
        tables.diceTypes[row.Id()] = {
            .rarity = row.IntBetween("rarity", 1, kRarityCount),
            .weight = row.IntBetween("weight", 1, kMaxDrawWeight),
            .startLevel = row.IntBetween("startLevel", 1, variables::kMaxTowerLevel)};
    }
    for (const TableRow& row : files.at("TowersParams").Rows()) {
        // The range check comes first and the pass above has filled all 44 types, so at() finds
        // its entry.
        DiceTypeRow& type = tables.diceTypes.at(row.IntBetween("towerID", 1, kDiceTypeCount));
        // No level may lie below the type's start. The top level must ask for at least 9999 cards,
        // one more than a player can hold, while the levels below it ask for 1 to 9998, so that
        // they can be reached.
        const int level = row.IntBetween("level", type.startLevel, variables::kMaxTowerLevel);
        // The client offers an upgrade by the card count alone.
        const int cards = level == variables::kMaxTowerLevel
                              ? row.IntFrom("levelupCards", kMaxCardsHeld + 1)
                              : row.IntBetween("levelupCards", 1, kMaxCardsHeld);
        const DiceLevelRow step{cards, row.IntFrom("levelupPrice", 0), row.IntFrom("levelupCrit", 0)};
        // emplace keeps the row that came first and reports false for a second one of the same
        // level.
        row.Check(type.levels.emplace(level, step).second, "an earlier row has the same towerID and level");
    }
    // Afterwards each type has its levels from startLevel to kMaxTowerLevel without a gap.
    // TopLevel depends on this, as it reads the last entry of the map and must not meet an empty
    // one.
    for (const TableRow& row : types) {
        const DiceTypeRow& type = tables.diceTypes.at(row.Id());
        for (int level = type.startLevel; level <= variables::kMaxTowerLevel; ++level) {
            row.Check(type.levels.contains(level),
                      fmt::format("TowersParams has no row for level {}", level));
        }
    }
}

// "cardsRarity3" or "card17".
CardSource ReadCardSource(const TableRow& row, const std::string& column, const Tables& tables) {
    const std::string text = row.Text(column);
    // Gives 0 when the prefix or the number is absent. "card17" becomes type 17 with rarity 0.
    // "cardsRarity3" also starts with "card", but the rest, "sRarity3", is no number, so only the
    // rarity is set.
    const auto numberAfter = [&text](std::string_view prefix) {
        return text.starts_with(prefix) ? ParseInt(text.substr(prefix.size())).value_or(0) : 0;
    };
    const CardSource source{.diceType = numberAfter("card"), .rarity = numberAfter("cardsRarity")};
    // The unset half is 0 and matches nothing, because types and rarities both start at 1. A
    // source that passes therefore has at least one dice type to draw from, which is why the dice
    // must be read before this is called.
    const auto matches = [&source](const auto& type) {
        return type.first == source.diceType || type.second.rarity == source.rarity;
    };
    row.Check(std::ranges::any_of(tables.diceTypes, matches), column + " names no dice type and no rarity");
    return source;
}

void ReadChests(const TableFile& table, Tables& tables) {
    for (const TableRow& row : table.Rows()) {
        // Checked for the client's sake only; the server does not keep the picture.
        row.IntBetween("imageID", 1, kChestPictureCount);
        ChestRow& chest = tables.chests[row.Id()];
        chest.hardMoneyMin = row.IntFrom("hardMoneyMin", 0);
        // The lower limit is the minimum just read, so the range cannot be reversed. With a
        // hardMoneyMin of 5, a hardMoneyMax of 4 is refused, and so is an absent one, which reads
        // as 0.
        chest.hardMoneyMax = row.IntFrom("hardMoneyMax", chest.hardMoneyMin);
        chest.softMoneyMin = row.IntFrom("softMoneyMin", 0);
        chest.softMoneyMax = row.IntFrom("softMoneyMax", chest.softMoneyMin);
        for (int slot = 1; slot <= kChestSlotCount; ++slot) {
            const std::string item = fmt::format("item{}", slot);
            // Empty slots may stand between filled ones. They are left out, so a position in
            // chest.slots need not match the number in the column's name.
            if (row.Text(item + "ID").empty()) continue;
            const double percent = row.NumberAbove(item + "prob", 0);
            row.Check(percent <= 100, item + "prob must be a percent");
            chest.slots.push_back(
                {ReadCardSource(row, item + "ID", tables), row.IntFrom(item + "count", 1), percent});
        }
        // The client shows no opening for a chest without cards.
        row.Check(std::ranges::count(chest.slots, 100.0, &ChestSlot::percent) > 0,
                  "a chest must guarantee a card");
    }
}

int ReadChestId(const TableRow& row, const std::string& column, const Tables& tables) {
    const int id = row.Int(column);
    // Chest ids start at 1, so an absent column, read as 0, is refused too. The chests must
    // already be loaded.
    row.Check(tables.chests.contains(id), column + " names no chest");
    return id;
}

void ReadRatingLevels(const TableFiles& files, Tables& tables) {
    for (const TableRow& row : files.at("RatingLevels").NumberedRows()) {
        // The first level starts at exactly 0 and each later one above the level before it. The
        // rows come in id order, so the last map entry is the previous row: after 100 the next
        // rating must be at least 101. RatingLevelOf relies on this order.
        const int rating = tables.ratingLevels.empty()
                               ? row.IntBetween("rating", 0, 0)
                               : row.IntFrom("rating", tables.ratingLevels.rbegin()->second.rating + 1);
        tables.ratingLevels[row.Id()] = {.rating = rating,
                                         .chestPVE = ReadChestId(row, "chestPVE", tables),
                                         .chestBlackMarket = ReadChestId(row, "chestBlackMarket", tables),
                                         .chestPVPLose = ReadChestId(row, "chestPVPLose", tables)};
    }
    const TableFile& offers = files.at("ChestsLevels");
    for (const TableRow& row : offers.Rows()) {
        if (!Contains(row.Text("nameID"), "chest_shop")) continue;
        // Level ids run from 1 without a gap, so the number of levels is also the highest one.
        // This is why the offers are read after the levels.
        const int level = row.IntBetween("ratingLevel", 1, static_cast<int>(tables.ratingLevels.size()));
        tables.ratingLevels.at(level).shopChests.push_back(
            {ReadChestId(row, "chestID", tables), row.IntFrom("price", 1)});
    }
    // More offers than cells are allowed. A level without any offers is caught here as well, since
    // the loop goes over the levels and not over the offers.
    for (const auto& [level, row] : tables.ratingLevels) {
        offers.Check(row.shopChests.size() >= kShopChestCells,
                     fmt::format("level {} needs {} \"chest_shop\" rows", level, kShopChestCells));
    }
}

// The side is the end of the column names: "" reads softMoney, "Vip" reads softMoneyVip. A chest
// id of 0 means no chest and skips the lookup, which would refuse it.
Prize ReadRoadPrize(const TableRow& row, const std::string& side, const Tables& tables) {
    const std::string chest = "chestID" + side;
    return {.softMoney = row.IntFrom("softMoney" + side, 0),
            .hardMoney = row.IntFrom("hardMoney" + side, 0),
            .chestID = row.Int(chest) == 0 ? 0 : ReadChestId(row, chest, tables)};
}

void ReadRoad(const TableFile& table, Tables& tables) {
    int rating = 0;
    for (const TableRow& row : table.NumberedRows()) {
        // Starting from 0, the first step needs a rating of at least 1, and each later step a
        // higher one than the step before.
        rating = row.IntFrom("rating", rating + 1);
        tables.road[row.Id()] = {rating, ReadRoadPrize(row, "", tables), ReadRoadPrize(row, "Vip", tables)};
    }
}

void ReadDailyRewards(const TableFile& table, Tables& tables) {
    // With the check below this leaves exactly the days 1 to 7.
    for (const TableRow& row : table.NumberedRows(kDailyBonusCells)) {
        row.Check(row.Id() <= kDailyBonusCells, "the client has no cell for this day");
        const std::string content = row.Choice("content", {"chest", "softMoney", "hardMoney"});
        // The new prize starts with zeros and just one of its fields is set below, so a day gives
        // a chest, coins or gems, but no mixture.
        Prize& prize = tables.dailyRewards[row.Id()];
        if (content == "chest") {
            prize.chestID = ReadChestId(row, "value", tables);
        } else {
            (content == "softMoney" ? prize.softMoney : prize.hardMoney) = row.IntFrom("value", 1);
        }
    }
}

void ReadExchange(const TableFile& table, Tables& tables) {
    for (const TableRow& row : table.NumberedRows(kExchangeCells)) {
        // A request names its offer by the gem amount.
        const bool isNew =
            tables.coinsForGems.emplace(row.IntFrom("hardMoney", 1), row.IntFrom("softMoney", 1)).second;
        // Two offers for the same gems could not be told apart, and the map would keep only the
        // first.
        row.Check(isNew, "an earlier row has the same hardMoney");
    }
}

void ReadMarket(const TableFile& table, Tables& tables) {
    for (const TableRow& row : table.Rows()) {
        const int position = row.IntBetween("position", 1, kMarketCells);
        const bool isCards = row.Text("item").starts_with("card");
        // Rows that share a position are gathered as candidates for it, in file order. An item
        // that starts with "card" must name a valid card source, and any other must be one of the
        // three listed words.
        tables.market[position].push_back({
            .type = isCards ? "card" : row.Choice("item", {"chest", "softMoney", "hardMoney"}),
            .cards = isCards ? ReadCardSource(row, "item", tables) : CardSource(),
            .count = row.IntFrom("count", 1),
            // The client greys out the first cell, and only that one, while no ad is at hand.
            .currency = position == 1 ? row.Choice("currency", {"ad"})
                                      : row.Choice("currency", {"softMoney", "hardMoney"}),
            .price = row.IntFrom("price", 0),
            .isNew = row.Int("isNew") != 0,
        });
    }
    // Only this position is required. The others may be absent from the map, so code that reads it
    // must not count on finding all six.
    table.Check(tables.market.contains(1), "position 1, the ad offer, is missing");
}

void ReadProducts(const TableFile& table, Tables& tables) {
    for (const TableRow& row : table.Rows()) {
        // The server only makes sure that attrs is there and does not store it. An absent
        // hardMoney reads as 0, which suits a product that gives no gems.
        row.Check(row.HasObject("attrs"), "attrs must be an object");
        tables.gemsOfProduct[row.Text("stringID")] = row.IntFrom("hardMoney", 0);
    }
}

// Only after the battle rules have been checked.
void ReadPace(const TableFiles& files, Tables& tables) {
    // Starting at 1 means that a rush factor below 1 cannot make the bosses look slower than their
    // plain speed.
    double rush = 1;
    for (const TableRow& row : files.at("BossSkills").Rows()) {
        if (row.Text("stringID") == "bossRush") rush = std::max(rush, row.Number("param1"));
    }
    const auto read = [&](const char* waveTable, const char* mode, BattlePace& pace) {
        for (const TableRow& row : files.at(waveTable).Rows()) {
            // The mob counts and timeSpawnMin can be read without bounds here, because CheckWaves
            // has already refused negative counts, empty waves and a timeSpawnMin that is not
            // above 0.
            pace.waves.push_back({.minWave = row.Int("minWave"),
                                  .maxWave = row.Int("maxWave"),
                                  .mobs = row.Int("enemy1") + row.Int("enemy2") + row.Int("enemy3"),
                                  .timeSpawnMin = row.Number("timeSpawnMin"),
                                  .timeDelay = row.Number("timeDelay")});
        }
        for (const TableRow& row : files.at("Enemies").Rows()) {
            if (!Contains(row.Text("gameMode"), mode)) continue;
            const bool isBoss = row.Int("isBoss") > 0;
            double& fastest = isBoss ? pace.fastestBoss : pace.fastestMob;
            // Only bosses are multiplied by the rush. With speed 2 and a rush of 1.5 a boss counts
            // as 3 and an ordinary mob as 2. CheckEnemies has made sure that each mode has both
            // kinds with a speed above 0, so neither maximum stays at 0.
            fastest = std::max(fastest, row.Number("speed") * (isBoss ? rush : 1));
        }
    };
    read("EnemiesWaves", "pvp", tables.duelPace);
    read("EnemiesWavesPVE", "pve", tables.coopPace);
}

}  // namespace

Tables Tables::Load(const std::string& directory) {
    Tables tables;
    TableFiles files;
    // Opening all files first lets the readers use any table, whatever its place in the list. The
    // text is copied because the TableFile is gone once Load returns.
    for (const char* name : kTableNames)
        tables.files[name] = files.try_emplace(name, directory, name).first->second.Text();

    // The order matters: dice before chests and market, chests before rating levels, road and
    // daily rewards, and the battle rules before the pace that relies on them.
    ReadDice(files, tables);
    ReadChests(files.at("Chests"), tables);
    ReadRatingLevels(files, tables);
    ReadRoad(files.at("RewardsRating"), tables);
    ReadDailyRewards(files.at("DailyRewards"), tables);
    ReadExchange(files.at("CurrencyConvert"), tables);
    ReadMarket(files.at("BlackMarket"), tables);
    ReadProducts(files.at("Items"), tables);
    CheckBattleRules(files);
    ReadPace(files, tables);
    return tables;
}

int Tables::RatingLevelOf(int rating) const {
    int reached = 1;
    // Thresholds rise with the level, so the last one reached is the highest. With thresholds 0,
    // 100 and 250, a rating of 180 gives level 2 and 250 gives level 3. A rating below 0 reaches
    // none and stays at level 1.
    for (const auto& [level, row] : ratingLevels) {
        if (rating >= row.rating) reached = level;
    }
    return reached;
}

}  // namespace pipfort::server
