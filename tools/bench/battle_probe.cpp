// The heavy battle: two real games on one server, both boards full of the strongest dice, and mobs that
// outlast them. The master is timed in real time, with everything that it sends and receives.
#include <optional>
#include <unordered_map>

#include <QQuickItem>
#include <QQuickWindow>
#include <fmt/format.h>

#include "battle/dice/dice.h"
#include "battle/field_layout.h"
#include "battle/game_controller.h"
#include "battle/game_scene_manager.h"
#include "battle/realtime/realtime.h"
#include "battle/records/user_data_model.h"
#include "engine/qt/fliers.h"
#include "mobs/mob.h"
#include "mobs/mob_pooling_objects.h"
#include "mobs/path/spline_walker.h"
#include "tools/bench/frame_phases.h"
#include "tools/bench/probes.h"

namespace pipfort::bench {
namespace {

// KeepMobs cycles through the types 1 to 3.
constexpr int kOrdinaryMobTypes = 3;
constexpr float kCrowdLength = 9;
constexpr double kWarmUpSeconds = 2;
constexpr int kHeavyFrames = 600;
constexpr int kOtherFrames = 180;
constexpr int kStillFrames = 300;

// Both processes run this, each for its own board. With a deck of five, slot 7 gets the type at
// index 2.
void FillBoard(HeadlessGame& game) {
    game.Player().Await("GetDiceButton", kPatienceSeconds);
    const std::vector<DiceAttributes> deck = GameController::UserDeckList();
    for (int slot = 0; slot < field::kSlotCount; ++slot) {
        GameController::GetDice(kMaxDiceGrade, nullptr, false, true, deck[slot % deck.size()].diceType,
                                false);
    }
    for (const DiceAttributes& dice : deck) {
        // A power-up starts at level 1, so one step fewer than the top level is enough.
        for (int level = 1; level < kMaxPowerUpLevel; ++level) GameController::PowerUp(dice.diceType, false);
    }
}

// Looks at both sides as this client sees them, so it also waits for the opponent's dice to
// arrive.
bool AreBoardsFull() {
    return std::ranges::all_of(std::array{true, false}, [](bool isPlayer) {
        const auto dices = DiceOn(GameSceneManager::Instance()->Field(isPlayer));
        return field::kSlotCount == std::ranges::count_if(dices, [](const Ref<Dice>& dice) {
                   return dice->CurrentGrade() == kMaxDiceGrade && dice->PowerUp() == kMaxPowerUpLevel;
               });
    });
}

// Also replaces the mobs that have fallen to dice that take a share of any health.
void KeepMobs(int total) {
    for (const bool isPlayer : {true, false}) {
        const MobPoolingObjects& pool = GameSceneManager::Instance()->MobPool(isPlayer);
        // An odd total gives the extra mob to the player's side: 7 becomes 4 and 3.
        const int wanted = (total + int{isPlayer}) / 2;
        const int present = static_cast<int>(pool.ActiveMobs().size());
        // Only adds mobs and never removes any. A side that has enough is left as it is, places
        // included.
        if (present >= wanted) continue;
        for (int i = present; i < wanted; ++i) {
            GameController::SpawnMob(isPlayer, 1, MobSummonType::DEFAULT, 1 + i % kOrdinaryMobTypes, 0, 0);
        }
        float distance = 0;
        // Spaces out the whole crowd again, old mobs as well as new. With 30 wanted they stand 0.3
        // apart, the first at 0.3 and the thirtieth at 9.
        for (const Ref<Mob>& mob : pool.ActiveMobs()) {
            mob->splineWalker.currentDistance = distance += kCrowdLength / static_cast<float>(wanted);
        }
    }
}

using Placements = std::unordered_map<const QQuickItem*, QRectF>;

// A hidden, fully transparent or parked item ends the search, as its children are not drawn
// either. An item without contents of its own is left out, but its children are still visited.
void CollectDrawn(const QQuickItem& item, Placements& drawn) {
    if (!item.isVisible() || item.opacity() == 0) return;
    if (const Flier* flier = FlierOf(item); flier && flier->IsParked()) return;
    if (item.flags().testFlag(QQuickItem::ItemHasContents) && !item.size().isEmpty()) {
        // Kept in scene coordinates, so an item also counts as moved when only its parent did.
        drawn[&item] = DrawnToScene(item).mapRect(item.boundingRect());
    }
    for (const QQuickItem* child : item.childItems()) CollectDrawn(*child, drawn);
}

// How many items a frame draws, and how many of them it has moved.
Json CountItems(HeadlessGame& game) {
    constexpr std::size_t kFrames = 30;
    Placements before;
    CollectDrawn(*ShownWindow().contentItem(), before);
    std::size_t drawn = 0;
    std::size_t moving = 0;
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        game.RunFrame();
        Placements now;
        CollectDrawn(*ShownWindow().contentItem(), now);
        drawn += now.size();
        // An item that was not drawn in the frame before gets an empty rectangle here, and so
        // counts as moved.
        for (const auto& [item, place] : now) moving += before[item] != place;
        before = std::move(now);
    }
    // Whole division rounds the averages down: 100 moves over 30 frames give 3.
    return {{"drawn", drawn / kFrames}, {"moving", moving / kFrames}};
}

// In a shown window, with the same screen drawn again after each frame.
Json TimeFrames(HeadlessGame& game, int mobs, StillFrames* still) {
    KeepMobs(mobs);
    game.Player().Step(kWarmUpSeconds);
    std::vector<double> logic;
    std::vector<double> whole;
    std::optional<FramePhases> phases;
    if (still) phases.emplace(ShownWindow());
    for (int frame = 0; frame < (mobs == kHeavyMobCount ? kHeavyFrames : kOtherFrames); ++frame) {
        // Topped up before the phases begin, so that the spawning falls outside them.
        KeepMobs(mobs);
        if (phases) phases->Begin();
        game.RunFrame();
        if (phases) phases->End(game.LastFrameCost());
        logic.push_back(game.LastFrameCost().logic);
        whole.push_back(game.LastFrameCost().whole);
        // The second drawing of the same screen comes after the frame's own costs were stored.
        if (still) still->RedrawAndTime(game);
    }
    // Figures from a battle that lost dice, its opponent or the role of master would not compare
    // with others, so none are returned.
    if (!AreBoardsFull() || !Realtime().IsMasterClient() || Realtime().OtherPlayers().empty()) {
        throw std::runtime_error("the battle did not stay as it was set up");
    }
    Json figures = {{"logic", Spread(logic)}, {"whole", Spread(whole)}};
    if (phases) figures["phases"] = phases->Medians();
    return figures;
}

}  // namespace

// Needs the process of ProbeOpponent to be waiting in its menu, since the invitation goes to the
// id in the task. With a tally it only counts batches, for moving and for still frames, and
// returns without timing anything.
Json ProbeBattle(const Json& task) {
    const HeadlessOptions options = OptionsOf(task);
    const std::unique_ptr<RenderTally> tally = StartBatchCount(task);
    if (options.isShown) MakeWindowApplication();
    HeadlessGame game(options);
    EnterMenu(game);
    for (const char* name : {"PvPButton", "CustomGameButton", "PopupInput/InputField"})
        AwaitAndTap(game, name);
    // The line break at the end confirms the input.
    game.Window().Type(fmt::format("{}\n", task.at("opponent").get<int>()));
    FillBoard(game);
    if (!game.Player().StepUntil(AreBoardsFull, kPatienceSeconds))
        throw std::runtime_error("a board is not full");

    Json figures;
    if (tally) {
        KeepMobs(kHeavyMobCount);
        game.Player().Step(kWarmUpSeconds);
        figures["batches"] = CountBatches(*tally, kHeavyFrames, [&] {
            KeepMobs(kHeavyMobCount);
            game.RunFrame();
        });
        figures["still"]["batches"] = CountBatches(*tally, kStillFrames, [&] { RedrawStill(game); });
        return figures;
    }
    std::optional<StillFrames> still;
    if (options.isShown) still.emplace(ShownWindow());
    // KeepMobs takes no mobs away, so the counts should rise from one to the next, or a small
    // crowd would be measured with the mobs of a larger one.
    for (const int mobs : task.at("mobs"))
        figures[fmt::to_string(mobs)] = TimeFrames(game, mobs, still ? &*still : nullptr);
    // One StillFrames serves all the mob counts, so these figures cover them together.
    if (still) figures["still"] = still->Figures();
    figures["memory"] = ResidentMegabytes();
    figures["peakMemory"] = PeakResidentMegabytes();
    // Comes last because it runs 30 more frames, which the timings and memory figures above should
    // not include.
    if (options.isShown) figures["items"] = CountItems(game);
    return figures;
}

// Never returns: after filling its board it runs frames until the process is ended from outside.
Json ProbeOpponent(const Json& task) {
    HeadlessGame game(OptionsOf(task));
    EnterMenu(game);
    // An empty JSON object on its own line, printed once the menu is reached, tells a reader of
    // the output that the invitation can come. It is flushed because the process does not end by
    // itself.
    std::puts("{}");
    std::fflush(stdout);
    AwaitAndTap(game, "PopupInvite/ConfirmButton");
    // Whoever enters the room first is its master.
    const timespec dawdle{.tv_nsec = 400'000'000};
    // Each check first sleeps for 0.4 seconds of real time, which slows this game's entry into the
    // room. The comma discards the result of nanosleep and returns whether the room was entered.
    game.Player().StepUntil([&] { return nanosleep(&dawdle, nullptr), Realtime().InRoom(); },
                            kPatienceSeconds);
    FillBoard(game);
    while (true) game.RunFrame();
}

}  // namespace pipfort::bench
