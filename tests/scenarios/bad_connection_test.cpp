// Matches between two real games that are interrupted in every way that a phone knows.
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <tuple>

#include <gmock/gmock.h>

#include "tests/scenarios/player_steps.h"
#include "tests/scenarios/staged_match.h"

namespace pipfort {
namespace {

using Snapshot = GameProcess::Json;

// Enough to drop, start again and be back in the battle, with time to look around.
constexpr double kStageSeconds = 12;
// Enough for the relay to give up on a silent client first.
constexpr double kLongStageSeconds = 28;

// Throws instead of using ASSERT, which would leave just this helper and let the calling mishap
// carry on in a match that never got there. The exception ends the whole test with the reason.
void Await(StagedMatch& match, const char* what, const std::function<bool()>& condition) {
    if (!match.world.StepUntil(condition))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

// Needed after an interruption that a game takes time to notice. Without it, a later check could
// look at the old battle still on screen and pass before anything had gone wrong.
void AwaitDrop(StagedMatch& match, LockstepGame& game) {
    Await(match, "the game to leave the battle", [&] { return !IsInBattle(game); });
}

// A state without the key counts as not being master, so this can be polled while the game is in
// any scene.
void AwaitMaster(StagedMatch& match, LockstepGame& game) {
    Await(match, "the master role", [&] { return game.State().value("master", false); });
}

void Cut(StagedMatch& match, LockstepGame& game, NetworkProxy::Channel channel) {
    game.Network().Cut(channel);
    AwaitDrop(match, game);
}

// There is no drop to wait for here, since the killed process takes its battle with it.
void KillAndRestart(LockstepGame& game) {
    game.Kill();
    game.Restart();
}

// Expects the host to be master on entry. The seconds are counted from the moment the guest has
// taken over, so the host always returns to a match that someone else is running.
void SendMasterToBackground(StagedMatch& match, double seconds) {
    match.host.Do("pause");
    AwaitMaster(match, match.guest);
    match.world.Step(seconds);
    match.host.Do("resume");
}

// A plain function pointer keeps the tables below constexpr, so the lambdas cannot capture
// anything and reach everything through the match. The name becomes part of a test name, and
// stageSeconds has to outlast the whole way back, or the wave would end before the comparison.
struct Mishap {
    const char* name;
    void (*happen)(StagedMatch& match);
    double stageSeconds = kStageSeconds;
};

constexpr std::array kMishaps{
    Mishap{"MasterInBackground", [](StagedMatch& match) { SendMasterToBackground(match, 3); }},
    Mishap{"MasterKilled", [](StagedMatch& match) { KillAndRestart(match.host); }},
    Mishap{"GuestKilled", [](StagedMatch& match) { KillAndRestart(match.guest); }},
    Mishap{"MainConnectionCut", [](StagedMatch& match) { Cut(match, match.host, NetworkProxy::kMain); }},
    Mishap{"RealtimeConnectionCut", [](StagedMatch& match) { Cut(match, match.host, NetworkProxy::kRelay); }},
    // The guest is back first, and goes on as master from what the room remembers.
    Mishap{"BothDrop",
           [](StagedMatch& match) {
               match.host.Kill();
               Cut(match, match.guest, NetworkProxy::kEvery);
               // A head start for the guest; restarted at once, the host might be the first one
               // back.
               match.world.Step(1);
               match.host.Restart();
           }},
};

// These take long or repeat a way back that is covered above, so each is tried in one kind of match.
constexpr std::array kRareMishaps{
    Mishap{"RoomConnectionCut", [](StagedMatch& match) { Cut(match, match.guest, NetworkProxy::kRoom); }},
    Mishap{"MasterLongInBackground",
           [](StagedMatch& match) {
               SendMasterToBackground(match, 20);
               // The host learns what happened while it was away only after it resumes, and until
               // then it may still show the old battle.
               AwaitDrop(match, match.host);
           },
           kLongStageSeconds},
    // The server still holds the old connections when the new ones come.
    Mishap{"MasterFallsSilent",
           [](StagedMatch& match) {
               // A stall keeps the connections open but silent, so the host has to notice by
               // itself. It is never released here: the host comes back over new connections.
               match.host.Network().Stall(NetworkProxy::kEvery);
               AwaitDrop(match, match.host);
           }},
    Mishap{"ShortStall",
           [](StagedMatch& match) {
               match.host.Network().Stall(NetworkProxy::kEvery);
               // No drop is awaited, because the outage is short and the same connections carry on
               // after Release.
               match.world.Step(3);
               match.host.Network().Release();
           }},
    // The rejoin tries the room server again.
    Mishap{"RoomConnectionRefusedOnTheWayBack",
           [](StagedMatch& match) {
               // Set before the kill, so that the restarted game already meets the refusal.
               // Nothing undoes it, unlike SetReachable in the next case.
               match.guest.Network().Refuse(NetworkProxy::kRoom);
               KillAndRestart(match.guest);
           }},
    Mishap{"RoomServerAwayForASecondOnTheWayBack",
           [](StagedMatch& match) {
               match.host.Network().SetReachable(false, NetworkProxy::kRoom);
               KillAndRestart(match.host);
               // The popup shows that the rejoin has begun, so the second of absence falls within
               // it and not within the start of the game.
               match.host.Await("PopupMatchSearching");
               match.world.Step(1);
               match.host.Network().SetReachable(true, NetworkProxy::kRoom);
           }},
    Mishap{"NoNetworkUntilThePlayerRetries",
           [](StagedMatch& match) {
               // Unreachable first and cut second, so that no lost connection can be replaced. The
               // network returns before the tap because the retry needs it.
               match.guest.Network().SetReachable(false);
               match.guest.Network().Cut(NetworkProxy::kEvery);
               match.guest.Await("PopupDisconnectWindow");
               match.guest.Network().SetReachable(true);
               match.guest.Tap("ReconnectButton");
           },
           kLongStageSeconds},
};

// What a player has that nothing but their own doing changes during the stage.
Snapshot Holdings(GameProcess& game) {
    const Snapshot state = game.State();
    Snapshot holdings;
    for (const char* key : {"sp", "price", "board", "powerUps", "lives", "wave"})
        holdings[key] = state.at(key);
    return holdings;
}

// Changes sp, price and board, so take and compare Holdings before calling this. The price is read
// before the tap, since that is what the purchase costs.
void ExpectBothCanBuy(StagedMatch& match) {
    for (LockstepGame* game : {&match.host, &match.guest}) {
        const Snapshot before = game->State();
        game->Tap("GetDiceButton");
        EXPECT_EQ(game->State()["sp"], before["sp"].get<int>() - before["price"].get<int>());
        EXPECT_EQ(game->State()["board"].size(), before["board"].size() + 1);
    }
}

// Every mob of the stage has come once, and the next wave follows it.
void ExpectMatchRunsOn(StagedMatch& match, MatchStage stage) {
    Await(match, "the next wave", [&] { return match.guest.State()["wave"] > match.StageWave(); });
    const Snapshot state = match.guest.State();
    // Exactly one wave further: a larger number would mean that a wave was skipped while the match
    // was being restored.
    EXPECT_EQ(state["wave"], match.StageWave() + 1);
    for (const bool isOwn : {true, false}) {
        const auto isLeftOver = [&](const Snapshot& mob) { return mob["own"] == isOwn && mob["type"] != 2; };
        // Counted for each side on its own. After an ordinary wave 4 mobs must be left, so a mob
        // lost in the handover gives fewer and one spawned twice gives more; at the boss stage
        // none may remain.
        EXPECT_EQ(std::ranges::count_if(state["mobs"], isLeftOver), stage == MatchStage::OrdinaryWave ? 4 : 0)
            << state;
    }
    EXPECT_TRUE(match.ComesToAgree());
    match.PlayToEnd();
}

using MishapCase = std::tuple<GameMode, MatchStage, Mishap>;

class InterruptedMatch : public testing::TestWithParam<MishapCase> {};

TEST_P(InterruptedMatch, GoesOnWhereItWas) {
    const auto& [mode, stage, mishap] = GetParam();
    StagedMatch match(mode, stage, mishap.stageSeconds);
    match.PlayToStage();
    // Taken at the stage and before the mishap, so whatever the way back loses or grants twice
    // shows up as a difference.
    const Snapshot host = Holdings(match.host);
    const Snapshot guest = Holdings(match.guest);

    mishap.happen(match);

    // Both games have to be back and in step first; one that is still rejoining has no holdings
    // worth comparing.
    ASSERT_TRUE(match.ComesToAgree());
    EXPECT_EQ(Holdings(match.host), host);
    EXPECT_EQ(Holdings(match.guest), guest);
    ExpectBothCanBuy(match);
    // The purchases must also reach the other screen, which proves that the restored connections
    // work in both directions.
    ASSERT_TRUE(match.ComesToAgree());
    ExpectMatchRunsOn(match, stage);
}

// Test names may hold only letters, digits and underscores and must be unique within a suite,
// which binds the mishap names too. An example is PvP_Wave_MasterKilled.
std::string MishapCaseName(const testing::TestParamInfo<MishapCase>& info) {
    const auto& [mode, stage, mishap] = info.param;
    return std::string(mode == GameMode::PvP ? "PvP" : "Coop") +
           (stage == MatchStage::OrdinaryWave ? "_Wave_" : "_Boss_") + mishap.name;
}

// 2 modes, 2 stages and 6 mishaps make 24 matches. A mishap added to kMishaps costs four more, one
// added to kRareMishaps just one.
INSTANTIATE_TEST_SUITE_P(Everywhere, InterruptedMatch,
                         testing::Combine(testing::Values(GameMode::PvP, GameMode::PvE),
                                          testing::Values(MatchStage::OrdinaryWave, MatchStage::OneBossDead),
                                          testing::ValuesIn(kMishaps)),
                         MishapCaseName);
INSTANTIATE_TEST_SUITE_P(Once, InterruptedMatch,
                         testing::Combine(testing::Values(GameMode::PvP),
                                          testing::Values(MatchStage::OrdinaryWave),
                                          testing::ValuesIn(kRareMishaps)),
                         MishapCaseName);

TEST(BadConnection, AMatchPlaysWithDelayAndJitter) {
    // Two matches cover both modes and both stages without trying all four pairs.
    for (const auto& [mode, stage] :
         {std::pair{GameMode::PvP, MatchStage::OrdinaryWave}, {GameMode::PvE, MatchStage::OneBossDead}}) {
        StagedMatch match(mode, stage, kStageSeconds);
        // Set before PlayToStage, so the way to the stage is played over the slow links as well.
        for (LockstepGame* game : {&match.host, &match.guest}) game->Network().SetDelay(0.2, 0.1);
        match.PlayToStage();
        ExpectBothCanBuy(match);
        ASSERT_TRUE(match.ComesToAgree());
        ExpectMatchRunsOn(match, stage);
    }
}

TEST(BadConnection, ALeakWhileAPlayerIsHalfWayBackCountsOnBothScreens) {
    // The stage is short on purpose: its boss has to get through while the guest is still on the
    // way back.
    StagedMatch match(GameMode::PvP, MatchStage::OneBossDead, 6);
    match.PlayToStage();
    KillAndRestart(match.guest);
    // The room server names the lives, and the realtime room keeps the player waiting.
    for (int turn = 0; turn < 400 && match.host.State()["opponentLives"] == 3; ++turn) {
        // Stalled anew on every turn, since a relay connection opened after the last stall would
        // let the guest in. The loop ends when the host sees a life lost, or after 400 steps of
        // 0.05, which is 20 seconds.
        match.guest.Network().Stall(NetworkProxy::kRelay);
        match.world.Step(0.05);
    }
    // Guards the premise: if the guest were already back in the battle, the leak would have
    // reached it in the ordinary way.
    ASSERT_THAT(match.guest.State()["popups"], testing::ElementsAre("PopupMatchSearching"));
    match.guest.Network().Release();
    EXPECT_TRUE(match.ComesToAgree());
    // The leak takes two of the three lives, and the guest has to learn of it although it was
    // away.
    EXPECT_EQ(match.guest.State()["lives"], 1);
}

TEST(BadConnection, AMatchThatEndsWithoutAPlayerIsCreditedOnceAndNotRejoined) {
    StagedMatch match(GameMode::PvP, MatchStage::OrdinaryWave, 4);
    match.PlayToStage();
    match.host.Kill();
    match.guest.Await("PopupResults");
    // The guest finishes with the match before the host starts again, so the host returns to a
    // match that is over and must end up in the menu.
    match.guest.Tap("PopupResults/OkButton");
    match.host.Restart();
    match.AwaitMenus();
    // Crediting the match again on the host's return would push the count beyond 2.
    EXPECT_EQ(match.world.Server().LoadPlayer(match.host.UserId()).gameCount, 2);
}

TEST(BadConnection, AGiveUpWhoseLeaveIsLostStillEndsTheMatch) {
    StagedMatch match(GameMode::PvP, MatchStage::OrdinaryWave, kStageSeconds);
    match.PlayToStage();
    // The realtime room hears of the give-up, and the room server never does.
    match.guest.Network().Stall(NetworkProxy::kRoom);
    // The stall is already in place, so the leave is held back on its way. The Cut that follows
    // discards it, where a Release would deliver it after all.
    GiveUp(match.guest);
    match.world.Step(1);
    match.guest.Network().Cut(NetworkProxy::kRoom);

    match.host.Await("PopupResults");
    EXPECT_TRUE(match.host.IsVisible("TextWin"));
    match.host.Tap("PopupResults/OkButton");
    match.AwaitMenus();
    const server::Player winner = match.world.Server().LoadPlayer(match.host.UserId());
    const server::Player loser = match.world.Server().LoadPlayer(match.guest.UserId());
    // Both accounts are read from the server, so a result credited twice, or to one player alone,
    // changes the sum.
    EXPECT_EQ(winner.gameCount + loser.gameCount, 4);
    EXPECT_EQ(winner.gameWinCount, 1);
}

TEST(BadConnection, ARejoinThatCannotReachTheRealtimeRoomGivesUpUntilTheNextStart) {
    constexpr double kRejoinGivesUpSeconds = 40;
    // 40 + 12 = 52 seconds, so the match is still running when the guest has given up and starts
    // once more.
    StagedMatch match(GameMode::PvP, MatchStage::OrdinaryWave, kRejoinGivesUpSeconds + kStageSeconds);
    match.PlayToStage();
    match.guest.Network().SetReachable(false, NetworkProxy::kRelay);
    KillAndRestart(match.guest);
    match.guest.Await("PopupMatchSearching");
    ASSERT_TRUE(
        match.world.StepUntil([&] { return match.guest.State()["popups"].empty(); }, kRejoinGivesUpSeconds))
        << match.guest.State();
    EXPECT_EQ(match.guest.State()["scene"], "MainScene");

    // Giving up must not forget the saved match: with the relay back, the next start has to lead
    // into the same battle.
    match.guest.Network().SetReachable(true, NetworkProxy::kRelay);
    match.guest.Restart();
    EXPECT_TRUE(match.ComesToAgree());
}

TEST(BadConnection, ASavedMatchWhoseRoomServerIsGoneIsGivenUp) {
    constexpr double kBackInTheMenuSeconds = 30;
    constexpr double kNewClockSeconds = 10;
    Lockstep world;
    LockstepGame& ann = world.Join();
    Search(ann, GameMode::PvP);
    AwaitBattle(ann);
    ann.Network().SetReachable(false, NetworkProxy::kRoom);
    KillAndRestart(ann);

    // Both halves are needed, because a rejoin in progress shows its popup.
    const auto isInQuietMenu = [&] {
        const Snapshot state = ann.State();
        return state["scene"] == "MainScene" && state["popups"].empty();
    };
    ASSERT_TRUE(world.StepUntil(isInQuietMenu, kBackInTheMenuSeconds)) << ann.State();
    // Being quiet once is not enough; a rejoin that was merely postponed would bring its popup
    // back within these seconds.
    world.Step(3);
    EXPECT_TRUE(isInQuietMenu()) << ann.State();

    // Nothing is left to rejoin, and the next search finds a match whose clock starts anew.
    ann.Network().SetReachable(true, NetworkProxy::kRoom);
    ann.Await("PvPButton");
    EXPECT_TRUE(isInQuietMenu()) << ann.State();
    Search(ann, GameMode::PvP);
    AwaitBattle(ann);
    world.Step(3);
    // Three seconds into the new battle the clock must be low. The limit of 10 leaves room for
    // entering it, while a clock carried over from the abandoned match could exceed it.
    EXPECT_LT(ann.State()["clock"].get<double>(), kNewClockSeconds) << ann.State();
}

TEST(BadConnection, AServerRestartLeadsBackToAWorkingMenu) {
    StagedMatch match(GameMode::PvE, MatchStage::OrdinaryWave, kStageSeconds);
    LocalServer& server = match.world.Server();
    // Read from the server's stored players and not from the screens, so it shows what the
    // interrupted match really cost or earned.
    const auto wealth = [&server](LockstepGame& game) {
        const server::Player player = server.LoadPlayer(game.UserId());
        return std::tuple(player.pveKeys, player.softMoney, player.hardMoney, player.dice, player.gameCount);
    };
    // Taken before the match is entered, so that a key spent on entry must have been given back by
    // the end.
    const auto hostBefore = wealth(match.host);
    const auto guestBefore = wealth(match.guest);
    match.PlayToStage();

    server.Stop();
    match.world.Step(3);
    server.Start();
    AwaitDrop(match, match.host);
    match.AwaitMenus();

    EXPECT_TRUE(wealth(match.host) == hostBefore);
    EXPECT_TRUE(wealth(match.guest) == guestBefore);
    // Goes from the menus into a second match, which shows that the menu works and does not just
    // appear.
    match.PlayToStage();
    EXPECT_TRUE(match.ComesToAgree());
}

}  // namespace
}  // namespace pipfort
