// The game's static tables. Their rows may be read once Loaded() is true, and do not change after that.
#pragma once

#include "api/tables/dice_rows.h"
#include "api/tables/economy_rows.h"
#include "api/tables/mob_rows.h"
#include "net/tables/parlo_table.h"

namespace pipfort {

class ParloTables {
public:
    // In the order in which they load.
    // clang-format off
    PIPFORT_FIELDS(
        (ParloTable<ParloTableEnemiesItem>, Enemies),
        (ParloTable<ParloTableEnemiesWavesItem>, EnemiesWaves),
        (ParloTable<ParloTableTowersTypesItem>, TowersTypes),
        (ParloTable<ParloTableTowersParamsItem>, TowersParams),
        (ParloTable<ParloTableTowersPowerupItem>, TowersPowerup),
        (ParloTable<ParloTableRewardsRatingItem>, RewardsRating),
        (ParloTable<ParloTableChestsItem>, Chests),
        (ParloTable<ParloTableRatingLevelsItem>, RatingLevels),
        (ParloTable<ParloTableChestsLevelsItem>, ChestsLevels),
        (ParloTable<ParloTableCurrencyConvertItem>, CurrencyConvert),
        (ParloTable<ParloTableDailyRewardsItem>, DailyRewards),
        (ParloTable<ParloTableEnemiesWavesPVEItem>, EnemiesWavesPVE),
        (ParloTable<ParloTableBossSkillsItem>, BossSkills),
        (ParloTable<ParloTableBlackMarketItem>, BlackMarket),
        (ParloTable<ParloTableItemsItem>, Items))
    // clang-format on

    // Starts every download and returns at once.
    void Load();

    bool Loaded() const;
    // Only when every table has given up: a mix of loaded and failed tables is neither.
    bool LoadingFailed() const;
};

}  // namespace pipfort
