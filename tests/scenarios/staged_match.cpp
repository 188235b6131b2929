/*
 * Builds a short, repeatable match that reaches a chosen stage, and checks that two real games
 * show it alike. The constructor rewrites the game tables, starts a server on them and lets both
 * games join. PlayToStage then brings both into battle and throws if the stage is not reached.
 * ComesToAgree compares the two states as mirror images, since what one client calls its own is
 * the opponent's on the other. PlayToEnd waits for the results, checks them against the accounts
 * on the server and leaves both games in the menu.
 */
#include "tests/scenarios/staged_match.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "battle/field_layout.h"
#include "tests/scenarios/player_steps.h"

namespace pipfort {
namespace {

using StateJson = GameProcess::Json;

constexpr int kWalker = 1;
constexpr int kRunner = 2;
constexpr int kBossWave = 10;
constexpr double kLaneLength = 12;
constexpr int kBossHp = 20'000;
// The host's dice have this level in a boss match, and kill a boss with one shot.
constexpr int kStrongLevel = 2;
// How far the two clients may be apart on a mob, a sync being some tenths of a second old.
constexpr double kDistanceTolerance = 0.6;
constexpr double kClockTolerance = 2;
// A share of the boss's hit points: 0.02 of 20,000 allows a gap of 400.
constexpr double kHpTolerance = 0.02;

// The shortest and the longest spawn time are the same, so nothing about the timing of a wave is
// left to chance.
StateJson Wave(int first, int last, int mobType, int count, double spawnSeconds, double pauseSeconds) {
    return {{"id", first},
            {"minWave", first},
            {"maxWave", last},
            {"enemy1", mobType == kWalker ? count : 0},
            {"enemy2", mobType == kRunner ? count : 0},
            {"enemy3", 0},
            {"timeSpawnMin", spawnSeconds},
            {"timeSpawnMax", spawnSeconds},
            {"timeDelay", pauseSeconds}};
}

// Runners leak within two seconds, and nothing but a boss can be killed.
server::ServerOptions StageTables(TestTables& tables, GameMode mode, MatchStage stage, double seconds) {
    // The ordinary stage is wave 2, with four slow walkers and a pause that fills the rest of the
    // time; for 10 seconds the pause is 6, and below 4 it would be negative. The boss stage rushes
    // through waves 1 to 10 with almost no delay. In both, the runners that follow end the match
    // by leaking.
    const StateJson waves =
        stage == MatchStage::OrdinaryWave
            ? StateJson{Wave(1, 1, kRunner, 1, 1, 5), Wave(2, 2, kWalker, 4, 1.5, seconds - 4),
                        Wave(3, 0, kRunner, 3, 1, 1)}
            : StateJson{Wave(1, kBossWave, kWalker, 1, 0.01, 0), Wave(kBossWave + 1, 0, kRunner, 3, 1, 1)};
    tables.SetRows("EnemiesWaves", waves);
    tables.SetRows("EnemiesWavesPVE", waves);

    // In co-op the host's dice reach the guest's boss where the lanes join.
    const double bossWay = mode == GameMode::PvP ? kLaneLength : field::kLaneJoinDistance;
    tables.ChangeRows("Enemies", [&](StateJson& row) {
        const int type = row["imageID"].get<int>() + 1;
        const bool isBoss = row["isBoss"] == 1;
        // Without growth, hit points are the same in each wave: 20,000 for a boss and 2,000,000
        // for the others, which outlasts the dice.
        row.update({{"hpBase", isBoss ? kBossHp : 100 * kBossHp}, {"hpGrow", 0}, {"hpPow", 1}});
        // A boss needs four seconds more than the stage lasts to cover its way. With 8 seconds in
        // PvP that is 12 / 12, or one unit a second. A runner covers the lane in two seconds, a
        // walker in 48.
        row["speed"] = isBoss ? bossWay / (seconds + 4) : type == kRunner ? kLaneLength / 2 : 0.25;
    });
    // The long cooldown keeps the skill from being used a second time within a match.
    tables.ChangeRows("BossSkills", [](StateJson& row) { row.update({{"delay", 2}, {"cooldown", 600}}); });
    tables.ChangeRows("TowersParams", [](StateJson& row) {
        if (row["level"] == kStrongLevel) row["attackBase"] = kBossHp;
    });
    tables.ChangeRows("TowersPowerup", [](StateJson& row) { row["price"] = 15; });
    // The fixed seed makes the server's random choices repeat from run to run.
    return {.tablesDirectory = tables.Folder(), .seed = 1};
}

Lockstep::Change WithDiceLevel(int level) {
    // The level is captured by value, because the function returned here is called after this one
    // has ended.
    return [level](server::Player& player) {
        for (auto& [type, dice] : player.dice) dice.level = level;
        // The loser is offered no chest, so that any popup over the menu is a fault.
        player.lossChestsLeft = 0;
        player.lossChestsRefillAt = std::numeric_limits<int>::max();
    };
}

std::vector<StateJson> MobsById(const StateJson& state) {
    std::vector<StateJson> mobs = state["mobs"];
    // Sorting by id lines the mobs up in pairs, whatever order each client lists them in.
    std::ranges::sort(mobs, {}, [](const StateJson& mob) { return mob["id"].get<int>(); });
    return mobs;
}

bool IsSameMob(const StateJson& one, const StateJson& other) {
    const auto gap = [&](const char* key) {
        return std::abs(one[key].get<double>() - other[key].get<double>());
    };
    // A runner covers a good part of the lane, and takes several shots, while one message is on its way.
    const bool isNear = one["type"] == kRunner ||
                        (gap("distance") <= kDistanceTolerance && gap("hp") <= kHpTolerance * kBossHp);
    // The same mob must be the client's own on one side and the opponent's on the other; equal
    // flags count as a mismatch.
    return one["id"] == other["id"] && one["type"] == other["type"] && one["own"] != other["own"] && isNear;
}

// The first thing that the two clients show differently; empty when there is none.
std::string Disagreement(const StateJson& one, const StateJson& other) {
    for (const StateJson* state : {&one, &other}) {
        // The scene is checked first, because the battle values read further down belong to a
        // running match.
        if (state->at("scene") != "GameScene") return "scene";
        if (!state->at("popups").empty()) return "popups";
    }
    // Exactly one of the two clients may be the master, so equal flags are a disagreement.
    if (one["master"] == other["master"]) return "master";
    if (one["wave"] != other["wave"]) return "wave";
    if (std::abs(one["clock"].get<double>() - other["clock"].get<double>()) > kClockTolerance) return "clock";
    for (const auto& [own, others] : {std::pair{"board", "opponentBoard"},
                                      {"powerUps", "opponentPowerUps"},
                                      {"lives", "opponentLives"}}) {
        // Compared both ways: each side's own value must be what the other shows for its opponent.
        if (one[own] != other[others] || one[others] != other[own]) return own;
    }
    // Lists of different length are unequal too, so a mob missing on one client is found here.
    return std::ranges::equal(MobsById(one), MobsById(other), IsSameMob) ? "" : "mobs";
}

void BuyDice(GameProcess& game, int count, const std::string& powerUp) {
    for (int i = 0; i < count; ++i) game.Tap("GetDiceButton");
    game.Tap(powerUp);
}

}  // namespace

bool IsInBattle(GameProcess& game) {
    return game.State()["scene"] == "GameScene";
}

// The server reads the tables while it is being built and the games join through it, so the class
// has to declare the tables, the world and the two games in this order. When one boss is to die,
// the host alone gets the strong dice.
StagedMatch::StagedMatch(GameMode mode, MatchStage stage, double stageSeconds)
    : _mode(mode),
      _stage(stage),
      world(StageTables(_tables, mode, stage, stageSeconds)),
      host(world.Join(WithDiceLevel(stage == MatchStage::OneBossDead ? kStrongLevel : 1))),
      guest(world.Join(WithDiceLevel(1))) {}

int StagedMatch::StageWave() const {
    return _stage == MatchStage::OrdinaryWave ? 2 : kBossWave;
}

void StagedMatch::PlayToStage() {
    Search(host, _mode);
    Search(guest, _mode);
    host.Await("GameScene");
    guest.Await("GameScene");
    // The two sides buy different things, so a board or power-up shown on the wrong side cannot
    // pass as agreement.
    BuyDice(host, 2, "PowerUp0");
    BuyDice(guest, 1, "PowerUp3");

    const auto isReached = [this] {
        const StateJson state = guest.State();
        const StateJson& mobs = state["mobs"];
        if (state["wave"] != StageWave()) return false;
        // In co-op the third mob is the first half of a pair.
        if (_stage == MatchStage::OrdinaryWave) return mobs.size() >= 3;
        // A single mob that is the guest's own means that the host's boss is dead and the guest's
        // is alive. The silenced die shows that the boss has already used its skill.
        return mobs.size() == 1 && mobs[0]["own"] == true &&
               std::ranges::any_of(state["board"],
                                   [](const StateJson& dice) { return dice["silenced"] == true; });
    };
    if (!world.StepUntil(isReached))
        throw std::runtime_error("the stage is not reached: " + guest.State().dump());
}

testing::AssertionResult StagedMatch::ComesToAgree() {
    constexpr double kSettlingSeconds = 3;
    const auto disagreement = [this] { return Disagreement(host.State(), guest.State()); };
    // The result is not needed: if a game does not return to battle in time, the comparison below
    // reports "scene".
    world.StepUntil([this] { return IsInBattle(host) && IsInBattle(guest); });
    if (world.StepUntil([&] { return disagreement().empty(); }, kSettlingSeconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the clients differ in " << disagreement()
                                       << "\nhost:  " << host.State() << "\nguest: " << guest.State();
}

void StagedMatch::PlayToEnd() {
    constexpr double kLongestMatchSeconds = 90;
    const std::string results = _mode == GameMode::PvP ? "PopupResults" : "PopupResultsPVE";
    for (LockstepGame* game : {&host, &guest}) game->Await(results, kLongestMatchSeconds);

    const server::Player first = world.Server().LoadPlayer(host.UserId());
    const server::Player second = world.Server().LoadPlayer(guest.UserId());
    if (_mode == GameMode::PvP) {
        // Each had one match behind them.
        EXPECT_EQ(first.gameCount + second.gameCount, 4);
        EXPECT_EQ(first.gameWinCount + second.gameWinCount, 1);
        // What the screen announces has to match the win that the server recorded.
        EXPECT_EQ(host.IsVisible("TextWin"), first.gameWinCount == 1);
        EXPECT_EQ(guest.IsVisible("TextWin"), second.gameWinCount == 1);
    } else {
        EXPECT_EQ(first.pveCards, second.pveCards);
        // A co-op match pays one card for each wave reached, and the same to both: wave 12 gives
        // 12 cards.
        EXPECT_EQ(first.pveCards, host.State()["wave"]);
    }
    for (LockstepGame* game : {&host, &guest}) game->Tap(results + "/OkButton");
    AwaitMenus();
}

void StagedMatch::AwaitMenus() {
    for (LockstepGame* game : {&host, &guest}) {
        game->Await("MainScene");
        // The button is awaited last, since a popup over the menu would still be in its way.
        if (!world.StepUntil([game] { return game->State()["popups"].empty(); }))
            throw std::runtime_error("a popup stays: " + game->State().dump());
        game->Await("PvPButton");
    }
}

}  // namespace pipfort
