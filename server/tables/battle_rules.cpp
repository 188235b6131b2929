/*
 * Throws std::runtime_error at the first table row that breaks a battle rule, and stores nothing.
 * CheckBattleRules takes each table out of the loaded files and hands it to a check of its own.
 * Some checks look at one row at a time, others also ask whether the table as a whole has the rows
 * it needs. An absent column reads as 0 or empty, so NumberAbove with a bound of 0 also catches a
 * forgotten column.
 */
#include "server/tables/battle_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace pipfort::server {
namespace {

enum DiceId {
    kPoison = 7,
    kLight = 10,
    kPiercing = 11,
    kCritical = 18,
    kInfect = 22,
    kVampire = 24,
    kTornado = 25,
    kKiller = 32,
    kBlizzard = 34,
    kSolar = 37,
    kElemental = 40,
    kHurricane = 43,
    kTime = 44,
};

constexpr int kTopGrade = 7;
constexpr int kTopPowerUp = 5;
constexpr int kOrdinaryMobTypes = 3;
constexpr int kMobTypes = 9;
constexpr double kUnchangedSpeed = 100;  // Percent.

// The first power-up level is the plain base, so the top one adds four steps. Base 10 and step 5
// give 30 at grade 1, and 10 * 7 + 5 * 4 = 90 at grade 7. The value moves in a straight line, so a
// sign that holds at both ends holds in between.
double AtTopPowerUp(const TableRow& row, const std::string& stat, int grade = 1) {
    return row.Number(stat + "Base") * grade + row.Number(stat + "Powerup") * (kTopPowerUp - 1);
}

void CheckDiceType(const TableRow& row) {
    // An absent aim reads as empty text and is refused, as "none" has to be written out. The
    // switch then narrows the choice for single dice.
    row.Choice("aim", {"none", "first", "random", "maxhp"});
    switch (row.Id()) {
        // These aims pass over mobs that already carry the dice's effect.
        case kPoison: row.Choice("aim", {"random"}); break;
        case kPiercing:
        case kInfect:
        case kVampire: row.Choice("aim", {"first"}); break;
        case kCritical:
        case kKiller:
        case kBlizzard:
            row.Check(row.Text("effect1Format") != "percent", "effect1 counts hundredths of a percent");
            break;
        default: break;
    }
}

void CheckDiceStats(const TableRow& row) {
    row.NumberAbove("bulletSpeed", 0);
    // A speedBase of 0 exempts the row. Otherwise a negative step must not use up the base: 1 with
    // a step of -0.2 ends at 0.2 and passes, 1 with -0.25 ends at 0 and fails.
    row.Check(row.Number("speedBase") == 0 || AtTopPowerUp(row, "speed") > 0,
              "the attack interval must stay above 0");
    // The dice is named by towerID here, not by the row's id, because a type has a row for each of
    // its levels.
    switch (row.Int("towerID")) {
        case kTornado: row.NumberAbove("effect3", kUnchangedSpeed); break;
        case kSolar: row.NumberAbove("effect5", kUnchangedSpeed); break;
        case kHurricane:
            row.NumberAbove("effect4", kUnchangedSpeed);
            row.NumberAbove("effect5", kUnchangedSpeed);
            break;
        case kElemental:
            row.Check(row.Number("effect2Base") > 0 && AtTopPowerUp(row, "effect2") > 0,
                      "effect2 must stay above 0");
            break;
        case kLight:
            // The grade multiplies the base, so the highest grade is the one to test. Base 12 with
            // step 5 gives 84 + 20 = 104 and is refused.
            row.Check(AtTopPowerUp(row, "effect1", kTopGrade) < 100, "the aura must stay below 100");
            break;
        case kTime:
            row.Check(row.Number("effect1Base") < 0 && AtTopPowerUp(row, "effect1") < 0,
                      "effect1 must stay below 0");
            row.Check(AtTopPowerUp(row, "effect1") > -100, "effect1 must stay above -100");
            break;
        default: break;
    }
}

int MobTypeOf(const TableRow& row) {
    // Images count from 0 and types from 1, so imageID 8 is type 9.
    return row.IntBetween("imageID", 0, kMobTypes - 1) + 1;
}

void CheckEnemies(const TableFile& table) {
    for (const TableRow& row : table.NumberedRows()) {
        const int type = MobTypeOf(row);
        // A summoned mob takes the row whose id is its type.
        row.Check(row.Id() > kOrdinaryMobTypes || type == row.Id(),
                  "the first three rows must be types 1 to 3");
        if (type > kOrdinaryMobTypes) {
            row.Check(row.Int("isBoss") > 0 && row.Int("isLaid") == 0,
                      "a boss needs isBoss above 0 and isLaid 0");
        } else {
            row.Check(row.Int("isBoss") <= 0, "types 1 to 3 are no bosses");
        }
        for (const char* column : {"hpBase", "hpPow", "speed"}) row.NumberAbove(column, 0);
    }
    // One row can serve both modes when its gameMode contains both names.
    for (const char* mode : {"pvp", "pve"}) {
        for (int type = 1; type <= kMobTypes; ++type) {
            const auto serves = [&](const TableRow& row) {
                return MobTypeOf(row) == type && Contains(row.Text("gameMode"), mode);
            };
            table.Check(std::ranges::any_of(table.Rows(), serves),
                        fmt::format("type {} has no \"{}\" row", type, mode));
        }
    }
}

void CheckWaves(const TableFile& table) {
    for (const TableRow& row : table.Rows()) {
        // Each count is checked before it is added, so a negative one cannot hide behind the
        // others.
        const int mobs = row.IntFrom("enemy1", 0) + row.IntFrom("enemy2", 0) + row.IntFrom("enemy3", 0);
        row.Check(mobs > 0, "a wave needs a mob");
        row.Check(row.Number("timeSpawnMax") >= row.NumberAbove("timeSpawnMin", 0),
                  "timeSpawnMax is below timeSpawnMin");
    }
    // A row without the maxWave column reads as 0 and counts as the fallback too.
    const auto isFallback = [](const TableRow& row) { return row.Int("maxWave") == 0; };
    table.Check(std::ranges::any_of(table.Rows(), isFallback), "a row with maxWave 0 is missing");
}

void CheckBossSkills(const TableFile& table) {
    for (const char* key : {"diceDegrade", "bossDispell", "bossHeal", "diceHypnosis", "diceMeteor",
                            "diceMutation", "bossRush", "diceSilence", "enemiesSummon"}) {
        const auto hasKey = [key](const TableRow& row) { return row.Text("stringID") == key; };
        table.Check(std::ranges::any_of(table.Rows(), hasKey), fmt::format("the row \"{}\" is missing", key));
    }
    for (const TableRow& row : table.Rows()) {
        if (row.Text("stringID") == "diceMeteor") row.NumberAbove("param1", 0);
        if (row.Text("stringID") == "bossRush") row.NumberAbove("param2", 0);
    }
}

}  // namespace

void CheckBattleRules(const TableFiles& files) {
    std::ranges::for_each(files.at("TowersTypes").Rows(), CheckDiceType);
    std::ranges::for_each(files.at("TowersParams").Rows(), CheckDiceStats);
    // NumberedRows makes sure that rows 1 to 5 exist. IntFrom is called for its check alone.
    for (const TableRow& row : files.at("TowersPowerup").NumberedRows(kTopPowerUp)) row.IntFrom("price", 1);
    CheckEnemies(files.at("Enemies"));
    CheckWaves(files.at("EnemiesWaves"));
    CheckWaves(files.at("EnemiesWavesPVE"));
    CheckBossSkills(files.at("BossSkills"));
}

}  // namespace pipfort::server
