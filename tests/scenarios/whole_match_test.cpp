// Matches from the menu to their end and back: a new player's first ones, and those of two real games.
#include <array>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/dice/dice_type.h"
#include "battle/field_layout.h"
#include "mobs/mob_pooling_objects.h"
#include "tests/scenarios/battle_play.h"
#include "tests/scenarios/player_steps.h"
#include "tests/support/lockstep.h"
#include "tests/support/test_tables.h"

namespace pipfort {
namespace {

using MatchState = GameProcess::Json;

constexpr int kLongestMatchSeconds = 600;
// A boss that takes the last two lives is shown as taking one.
constexpr int kMostLivesOfALoser = 1;

// Whatever the tutorial stops to ask for, one of these is it.
void PlayTheTutorial(GameProcess& game) {
    for (int second = 0; second < kLongestMatchSeconds; ++second) {
        const MatchState state = game.State();
        if (ShowsResults(state)) return;
        if (game.IsVisible("GetDiceHint")) game.Tap("GetDiceButton");
        if (game.IsVisible("MergeHint")) MergeAPair(game, state);
        if (game.IsVisible("PowerUpHint")) game.Tap("PowerUp0");
        game.Step(1);
    }
}

TEST(NewPlayer, LearnsToPlayTakesANameAndDuelsTheBot) {
    Lockstep world({.seed = 1});
    LockstepGame& game = world.Launch();
    game.Await("GameScene");
    PlayTheTutorial(game);
    const MatchState lesson = game.State();
    EXPECT_TRUE(
        std::ranges::any_of(lesson["board"], [](const MatchState& die) { return die["grade"] == 2; }));
    EXPECT_GT(lesson["powerUps"][0]["level"], lesson["powerUps"][1]["level"]);
    game.Tap("PopupResultsTutorial/OkButton");

    EnterName(game, "Ann");
    EXPECT_TRUE(game.StepUntil([&] { return game.Text("BattlePage/UserNameText") == "Ann"; }));
    EXPECT_EQ(game.Text("BattlePage/RatingText"), "0");

    // Something to lose, so that the rating moves whoever wins.
    constexpr int kRatingBefore = 50;
    world.Server().SeedPlayer(game.UserId(), [](server::Player& player) { player.rating = kRatingBefore; });
    // The first duel is a quick game without asking.
    game.Tap("PvPButton");
    game.Await("GameScene");
    for (int i = 0; i < 4; ++i) game.Tap("GetDiceButton");
    game.Await("PopupResults", kLongestMatchSeconds);

    const server::Player account = world.Server().LoadPlayer(game.UserId());
    const bool hasWon = game.IsVisible("TextWin");
    EXPECT_LE(game.State()[hasWon ? "opponentLives" : "lives"], kMostLivesOfALoser);
    EXPECT_EQ(account.gameCount, 1);
    EXPECT_TRUE(hasWon ? account.rating > kRatingBefore : account.rating < kRatingBefore) << account.rating;
    EXPECT_EQ(game.Text("UserItemParent/NameText"), "Ann");

    LeaveResults(game);
    EXPECT_TRUE(
        game.StepUntil([&] { return game.Text("BattlePage/RatingText") == fmt::to_string(account.rating); }));
}

// The two draw the same name for their training match's room, and the second finds it taken.
TEST(NewPlayer, WhoStartsWithAnotherOfTheSameLuckStillGetsTheTrainingMatch) {
    Lockstep world;
    LockstepGame& first = world.Launch({.seed = 1});
    // Each game's seed is moved on by its place in the world.
    LockstepGame& second = world.Launch({.seed = 0});
    for (LockstepGame* game : {&first, &second}) game->Await("GameScene");
    const auto wasTurnedAway = [](const LockstepGame* game) {
        return game->Log().find("The room is full") != std::string::npos;
    };
    EXPECT_NE(wasTurnedAway(&first), wasTurnedAway(&second)) << "the two drew different names";
}

TEST(NewPlayer, WhoCannotReachTheRealtimeServerIsOfferedANewStart) {
    Lockstep world;
    LockstepGame& game = world.Launch();
    game.Network().SetReachable(false, NetworkProxy::kRelay);
    game.Await("PopupDisconnectWindow", 40);
    game.Network().SetReachable(true, NetworkProxy::kRelay);
    game.Tap("ReconnectButton");
    game.Await("GameScene");
}

// Cuts the realtime server off, for as long as the test wants, once the game has reached the lobby and while
// the training room's join is still on the wire. False when the lobby never comes.
bool LoseTheRelayOnTheWayToTheTrainingRoom(LockstepGame& game) {
    game.Network().SetDelay(0.5, 0);
    if (!game.StepUntil([&] { return game.Log().find("Joined to the lobby") != std::string::npos; }))
        return false;
    game.Network().SetReachable(false, NetworkProxy::kRelay);
    game.Network().Cut(NetworkProxy::kRelay);
    return true;
}

void BringTheRelayBack(LockstepGame& game) {
    game.Network().SetDelay(0, 0);
    game.Network().SetReachable(true, NetworkProxy::kRelay);
}

TEST(NewPlayer, WhoLosesTheRealtimeServerOnTheWayToTheTrainingRoomIsOfferedANewStart) {
    Lockstep world;
    LockstepGame& game = world.Launch();
    ASSERT_TRUE(LoseTheRelayOnTheWayToTheTrainingRoom(game));
    game.Await("PopupDisconnectWindow", 40);
    BringTheRelayBack(game);
    game.Tap("ReconnectButton");
    game.Await("GameScene");
}

// Lost for a second, the join is made again once the lobby is back.
TEST(NewPlayer, WhoLosesTheRealtimeServerForASecondOnTheWayToTheTrainingRoomStillGetsTheTrainingMatch) {
    Lockstep world;
    LockstepGame& game = world.Launch();
    ASSERT_TRUE(LoseTheRelayOnTheWayToTheTrainingRoom(game));
    world.Step(1);
    BringTheRelayBack(game);
    game.Await("GameScene", 40);
    // Past the time that the lobby is given.
    world.Step(25);
    EXPECT_FALSE(game.IsVisible("PopupDisconnectWindow"));
    EXPECT_EQ(game.State()["scene"], "GameScene");
}

// Two players in one battle, under the eyes of a MirrorWatch.
class WatchedMatch {
public:
    WatchedMatch(GameMode mode, server::ServerOptions options, const Lockstep::Change& first = {},
                 const Lockstep::Change& second = {})
        : world(std::move(options)), games{&world.Join(first), &world.Join(second)} {
        EnterQuickGame({games[0], games[1]}, mode);
        if (games[1]->State()["master"] == true) std::swap(games[0], games[1]);
    }

    // Lets a moment pass and compares the screens. False once the match is over.
    bool GoesOn() {
        world.Step(MirrorWatch::kSecondsBetweenLooks);
        states = {games[0]->State(), games[1]->State()};
        if (std::ranges::any_of(states, ShowsResults)) return false;
        if (states[0]["clock"] > kLongestMatchSeconds)
            throw std::runtime_error("no end in sight: " + states[0].dump());
        _watch.Look(states[0], states[1]);
        return true;
    }

    void GoToMenus() {
        for (GameProcess* game : games) LeaveResults(*game);
    }

    Lockstep world;
    // The master comes first in both.
    std::array<LockstepGame*, 2> games;
    std::array<MatchState, 2> states;

private:
    MirrorWatch _watch;
};

class TwoGames : public testing::TestWithParam<GameMode> {};

TEST_P(TwoGames, ShowOneMatchToItsEndAndOneResult) {
    WatchedMatch match(GetParam(), {.seed = 1});
    const auto [master, other] = match.games;
    for (GameProcess* buyer : {master, other, other, other}) buyer->Tap("GetDiceButton");
    const MatchState start = other->State();
    while (match.GoesOn()) {
    }
    EXPECT_GT(match.states[1]["sp"], start["sp"]) << "the master has paid out no kill";

    const auto account = [&](const LockstepGame* game) {
        return match.world.Server().LoadPlayer(game->UserId());
    };
    for (LockstepGame* game : match.games) game->Await("OkButton");
    if (GetParam() == GameMode::PvP) {
        const bool hasMasterWon = master->IsVisible("TextWin");
        EXPECT_LE(match.states[0][hasMasterWon ? "opponentLives" : "lives"], kMostLivesOfALoser);
        for (LockstepGame* game : match.games) {
            const bool hasWon = (game == master) == hasMasterWon;
            EXPECT_TRUE(game->IsVisible(hasWon ? "TextWin" : "TextLose"));
            EXPECT_EQ(account(game).gameWinCount, hasWon ? 1 : 0);
        }
    } else {
        EXPECT_EQ(match.states[0]["lives"], 0);
        EXPECT_EQ(master->Text("PopupResultsPVE/WaveText"), other->Text("PopupResultsPVE/WaveText"));
        EXPECT_EQ(master->Text("PopupResultsPVE/WaveText"),
                  fmt::format("Wave {}", match.states[0]["wave"].get<int>()));
        for (LockstepGame* game : match.games) EXPECT_EQ(account(game).pveMaxWave, match.states[0]["wave"]);
    }
    match.GoToMenus();
}

INSTANTIATE_TEST_SUITE_P(InBothModes, TwoGames, testing::Values(GameMode::PvP, GameMode::PvE));

struct BossRun {
    GameMode mode;
    // This one outlasts the dice, and casts all the way down the lane.
    int lastBoss;
};

// In co-op the last boss reaches the shared road, from where it strikes at both boards.
constexpr std::array<BossRun, 5> kBossRuns{
    {{GameMode::PvP, 9}, {GameMode::PvE, 9}, {GameMode::PvP, 7}, {GameMode::PvE, 6}, {GameMode::PvE, 4}}};

// The decks of all the runs, two to each, hold every type between them.
server::Deck NthDeck(int number) {
    constexpr int kStride = 9;
    static_assert(kStride <= 2 * kBossRuns.size() && kStride * server::kDeckSize >= kDiceTypeCount);
    server::Deck deck;
    for (int i = 0; i < server::kDeckSize; ++i) deck.push_back((number + i * kStride) % kDiceTypeCount + 1);
    return deck;
}

Lockstep::Change Holding(const server::Deck& deck) {
    return [deck](server::Player& player) {
        for (const int type : deck) player.dice[type] = {.level = 9};
        player.decks[0] = deck;
    };
}

// The waves are a mob each, and a boss has cast before it is far enough out to be shot at.
server::ServerOptions BossAfterBoss(TestTables& tables, int lastBoss) {
    const auto setWaves = [&](const char* table, double spawnSeconds) {
        MatchState rows = MatchState::array();
        for (int type = 1; type < kFirstBossType; ++type) {
            // One of each kind to begin with, and walkers ever after.
            const int wave = type - 1;
            rows.push_back({{"id", type},
                            {"minWave", wave},
                            {"maxWave", wave},
                            {fmt::format("enemy{}", type), 1},
                            {"timeSpawnMin", spawnSeconds},
                            {"timeSpawnMax", spawnSeconds}});
        }
        tables.SetRows(table, rows);
    };
    setWaves("EnemiesWaves", 0.6);
    // A co-op pair takes a second as it is.
    setWaves("EnemiesWavesPVE", 0.01);
    tables.ChangeRows("Enemies", [&](MatchState& row) {
        const int type = row["imageID"].get<int>() + 1;
        row.update({{"hpBase", 500}, {"hpGrow", 0}, {"hpPow", 1}, {"speed", 0.9}});
        if (type >= kFirstBossType) row.update({{"hpBase", 1000}, {"speed", 0.4}});
        if (type == lastBoss) row.update({{"hpBase", 10'000'000}, {"speed", 1.5}});
    });
    tables.ChangeRows("BossSkills", [](MatchState& row) { row.update({{"delay", 0.2}, {"cooldown", 4}}); });
    tables.ChangeRows("TowersParams", [](MatchState& row) {
        if (row.contains("attackBase")) row.update({{"attackBase", 50}, {"attackPowerup", 5}});
    });
    return {.tablesDirectory = tables.Folder(), .spellPoints = 100'000, .seed = 1};
}

// Keeps the board nearly full, and changing. While types are still to come, a full board gives a pair up for
// a new die and draws another in the same look.
void KeepBusy(GameProcess& game, const MatchState& state, int turn, bool isDrawing) {
    constexpr int kTurnsBetweenMerges = 7;
    if (std::ssize(state["board"]) < field::kSlotCount - 2) {
        game.Do("tap GetDiceButton");
    } else if (isDrawing || turn % kTurnsBetweenMerges == 0) {
        game.Do(fmt::format("tap PowerUp{}", turn % server::kDeckSize));
        if (MergeAPair(game, state, turn) && isDrawing) game.Do("tap GetDiceButton");
    }
}

class EveryDiceType : public testing::TestWithParam<int> {};

TEST_P(EveryDiceType, MeetsTheBossesAlikeOnBothClients) {
    const auto [mode, lastBoss] = kBossRuns.at(GetParam());
    const std::array decks{NthDeck(2 * GetParam()), NthDeck(2 * GetParam() + 1)};
    TestTables tables;
    WatchedMatch match(mode, BossAfterBoss(tables, lastBoss), Holding(decks[0]), Holding(decks[1]));

    std::set<int> deckTypes;
    for (const server::Deck& deck : decks) deckTypes.insert(deck.begin(), deck.end());

    // As the client saw them that decides nothing.
    std::set<int> diceTypes;
    std::set<int> mobTypes;
    bool wasSilenced = false;
    const int lastWave = 10 * (lastBoss - kFirstBossType + 1);
    // The dice come by chance, but the same chance on every machine: the lockstep plays the seeded match
    // the same way however busy that is. Drawing on every look, each run has all its types by the ninth wave,
    // before its last boss comes.
    const MatchState& mirror = match.states[1];
    for (int turn = 0; match.GoesOn() && (mirror["wave"] <= lastWave || diceTypes != deckTypes); ++turn) {
        for (const MatchState& mob : mirror["mobs"]) mobTypes.insert(mob["type"].get<int>());
        for (const char* board : {"board", "opponentBoard"}) {
            for (const MatchState& die : mirror[board]) {
                diceTypes.insert(static_cast<int>(ParseDiceType(die["type"].get<std::string>()).value()));
                wasSilenced |= die["silenced"] == true;
            }
        }
        // Until every type has come, each die is drawn as soon as a merge has made room for it.
        const bool isDrawing = diceTypes != deckTypes;
        for (const int player : {0, 1})
            KeepBusy(*match.games[player], match.states[player], turn + 3 * player, isDrawing);
    }
    EXPECT_EQ(diceTypes, deckTypes);
    for (int type = 1; type <= lastBoss; ++type) EXPECT_THAT(mobTypes, testing::Contains(type));
    EXPECT_TRUE(wasSilenced);

    // The scene is taken down with all its dice and zones at work.
    if (!std::ranges::any_of(match.states, ShowsResults)) GiveUp(*match.games[1]);
    match.GoToMenus();
}

INSTANTIATE_TEST_SUITE_P(InFiveMatches, EveryDiceType, testing::Range(0, static_cast<int>(kBossRuns.size())));

}  // namespace
}  // namespace pipfort
