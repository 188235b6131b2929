// Ordinary duels against the bot, one after another and without drawing: how fast they go, and what they
// leave behind.
#include "battle/board/dice_slot.h"
#include "battle/dice/dice.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "engine/runtime/random.h"
#include "engine/runtime/time.h"
#include "tools/bench/probes.h"
#include "tools/bench/testbed.h"
#include "tools/headless/embedded_server.h"
#include "tools/headless/system_time.h"

namespace pipfort::bench {
namespace {

constexpr double kMoveSeconds = 1;
// Held against Time::Real(), the clock that "played" is measured on, and not against
// CLOCK_MONOTONIC.
constexpr double kLongestMatchSeconds = 1800;

// Merges the first two dice found with the same type and grade, and says whether there were any.
// It stops after one merge because the list was taken before it and no longer matches the board.
bool MergeAnyPair(const std::vector<Ref<Dice>>& dices) {
    for (const Ref<Dice>& dice : dices) {
        for (const Ref<Dice>& other : dices) {
            // Both loops go over the same list, so a die also meets itself and has to be passed
            // over.
            if (dice == other || dice->Type() != other->Type() ||
                dice->CurrentGrade() != other->CurrentGrade())
                continue;
            other->diceSlot->OnMerge(*dice);
            return true;
        }
    }
    return false;
}

// Buys while there is room, then merges, and powers up when nothing else is left.
void MakeMove() {
    const DiceSlots& board = GameSceneManager::Instance()->Field(true);
    if (!FreeSlots(board).empty())
        return GameController::GetDice(1, nullptr, false, false, DiceType::none, false);
    // Called for its effect as much as its answer: a merge uses up the move, and only a full board
    // without a pair leads to a power-up.
    if (!MergeAnyPair(DiceOn(board)))
        GameController::PowerUp(Random::Pick(GameController::UserDeckList()).diceType, false);
}

void StartDuel(HeadlessGame& game) {
    for (const char* name : {"PvPButton", "FastGameButton"}) AwaitAndTap(game, name);
    // The buy button marks the start of play, so the caller's clocks leave out the way through the
    // menu.
    game.Player().Await("GetDiceButton", kPatienceSeconds);
}

void PlayToResults(Robot& player) {
    const double deadline = Time::Real() + kLongestMatchSeconds;
    // Looked up again before each move, so no move is made once the results are up.
    while (player.Matches("PopupResults").empty()) {
        if (Time::Real() > deadline) throw std::runtime_error("a match does not end");
        MakeMove();
        player.Step(kMoveSeconds);
    }
}

void ReturnToMenu(HeadlessGame& game) {
    constexpr double kCountingUpSeconds = 5;
    AwaitAndTap(game, "PopupResults/OkButton");
    game.Player().Await("MainScene", kPatienceSeconds);
    game.Player().Step(kCountingUpSeconds);
    // The second win brings the rating prompt, a loss a chest on offer, and any match may bring another
    // league.
    for (const std::string button : {"ReviewSheet/CloseButton", "PopupChest/CloseButton",
                                     "PopupChangeLevel/OkButton", "PopupChest/CloseButton"}) {
        // Looks without waiting, so a popup that did not come costs no time. The chest is tried
        // again after the league popup, since this is a single pass through the list.
        if (!game.Player().TryFind(button)) continue;
        AwaitAndTap(game, button);
        game.Player().Step(kCountingUpSeconds);
    }
}

}  // namespace

Json ProbeMatches(const Json& task) {
    HeadlessGame game({.profileFolder = task.at("profile")});
    game.Start();
    server::Server& server = game.OwnServer()->Get();
    // Steps the game until the seeding reports success, and gives up after kPatienceSeconds.
    game.Player().StepUntil([&] { return SeedNewPlayer(server, 1, {}); }, kPatienceSeconds);

    double played = 0;
    double taken = 0;
    std::vector<double> memory;
    for (int match = 0; match < task.at("count"); ++match) {
        StartDuel(game);
        // Two clocks run over the same stretch, the play alone: 600 seconds played in 3 taken
        // means 200 times as fast as real time.
        const double gameStart = Time::Real();
        const double realStart = SecondsOn(CLOCK_MONOTONIC);
        PlayToResults(game.Player());
        played += Time::Real() - gameStart;
        taken += SecondsOn(CLOCK_MONOTONIC) - realStart;
        ReturnToMenu(game);
        // Taken at the same point after every match, back in the menu, so that growth from one
        // sample to the next is what a match left behind.
        memory.push_back(ResidentMegabytes());
    }
    return {{"played", played}, {"taken", taken}, {"memory", memory}};
}

}  // namespace pipfort::bench
