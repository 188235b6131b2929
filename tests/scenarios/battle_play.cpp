/*
 * Takes games from the menu into a battle, merges dice there, and compares what two clients report
 * about one match. FitsOnto finds the partner for the die that MergeAPair drags. MirrorWatch::Look
 * collects mismatches as text in one set, filled by CompareBoards, CompareMobs and its own list of
 * paired fields, and throws when the previous look produced the same text. The wording of a
 * mismatch therefore decides whether it counts as lasting.
 */
#include "tests/scenarios/battle_play.h"

#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "battle/dice/dice_type.h"
#include "tests/scenarios/player_steps.h"

namespace pipfort {
namespace {

using BattleState = GameProcess::Json;
using Differences = std::set<std::string>;

// The mirror eases a mob towards the synced place, so it overshoots one that has stopped short.
constexpr double kMostMobGap = 0.6;

bool FitsOnto(const BattleState& dropped, const BattleState& target) {
    // Without the slot check a die would match itself, as the board is searched whole.
    if (dropped["slot"] == target["slot"] || dropped["grade"] != target["grade"]) return false;
    using enum DiceType;
    const auto type = ParseDiceType(dropped["type"].get<std::string>());
    return dropped["type"] == target["type"] || type == joker || type == castling || type == supply ||
           type == mimic;
}

std::map<int, BattleState> ByKey(const BattleState& list, const char* key) {
    std::map<int, BattleState> entries;
    for (const BattleState& entry : list) entries[entry[key]] = entry;
    return entries;
}

void CompareBoards(const BattleState& onMaster, const BattleState& onMirror, const char* name,
                   Differences& found) {
    // A slot filled on one side only leaves the other entry null, which differs from any die and
    // is reported too.
    std::map<int, std::array<BattleState, 2>> slots;
    for (const BattleState& die : onMaster) slots[die["slot"]][0] = die;
    for (const BattleState& die : onMirror) slots[die["slot"]][1] = die;
    for (const auto& [slot, dice] : slots) {
        if (dice[0] != dice[1])
            found.insert(fmt::format("{}: {} and {}", name, dice[0].dump(), dice[1].dump()));
    }
}

// The mirror's figure is one that the master had a moment ago.
bool Follows(double shown, double before, double now, double tolerance) {
    // With 100 before, 80 now and a tolerance of 1, anything from 79 to 101 passes.
    return std::min(before, now) - tolerance <= shown && shown <= std::max(before, now) + tolerance;
}

void CompareMobs(const BattleState& before, const BattleState& master, const BattleState& mirror,
                 Differences& found) {
    const auto earlier = ByKey(before, "id");
    auto mirrored = ByKey(mirror, "id");
    for (const auto& [id, mob] : ByKey(master, "id")) {
        // No figures go into the text, so a mob that is off by another amount at the next look
        // still repeats the same difference.
        const auto note = [&, id = id](const char* what) {
            found.insert(fmt::format("mob {}: {}", id, what));
        };
        // Taking each match out leaves in the map just the mobs that the master lacks, for the
        // last loop.
        const auto entry = mirrored.extract(id);
        if (!entry) {
            note("only on the master");
            continue;
        }
        const BattleState& copy = entry.mapped();
        // A mob that is new since the last look has no earlier figures, so its range shrinks to
        // the current ones.
        const BattleState& was = earlier.contains(id) ? earlier.at(id) : mob;
        // Each client reports ownership from its own side, so equal flags are the mismatch.
        if (copy["type"] != mob["type"] || copy["own"] == mob["own"]) note("type or side");
        if (!Follows(copy["hp"], was["hp"], mob["hp"], 1)) note("hit points");
        if (!Follows(copy["distance"], was["distance"], mob["distance"], kMostMobGap)) note("distance");
    }
    for (const auto& [id, mob] : mirrored) found.insert(fmt::format("mob {}: only on the mirror", id));
}

}  // namespace

void EnterQuickGame(const std::vector<GameProcess*>& games, GameMode mode) {
    for (GameProcess* game : games) ChooseMode(*game, mode);
    // All games tap before any is awaited; waiting on the first would keep the second out of the
    // queue.
    for (GameProcess* game : games) game->Tap("FastGameButton");
    for (GameProcess* game : games) AwaitBattle(*game);
}

bool MergeAPair(GameProcess& game, const BattleState& state, int turn) {
    const BattleState& board = state["board"];
    for (std::size_t i = 0; i < board.size(); ++i) {
        // With five dice and turn 7 the search starts at index 2 and wraps through 3, 4, 0 and 1.
        // An empty board never gets here, so the modulo has no zero divisor.
        const BattleState& dropped = board[(i + turn) % board.size()];
        const auto target =
            std::find_if(board.begin(), board.end(), [&](const auto& die) { return FitsOnto(dropped, die); });
        if (target == board.end()) continue;
        game.Do(fmt::format("drag {0}/Slot{1} {0}/Slot{2}",
                            state["mode"] == "PvP" ? "UserField" : "UserFieldPvE", dropped["slot"].dump(),
                            (*target)["slot"].dump()));
        return true;
    }
    return false;
}

bool ShowsResults(const BattleState& state) {
    // The prefix also covers PopupResultsPVE.
    return std::ranges::any_of(state["popups"],
                               [](const std::string& name) { return name.starts_with("PopupResults"); });
}

void MirrorWatch::Look(const BattleState& master, const BattleState& mirror) {
    Differences found;
    CompareBoards(master["board"], mirror["opponentBoard"], "the master's board", found);
    CompareBoards(master["opponentBoard"], mirror["board"], "the other board", found);
    CompareMobs(_masterBefore["mobs"], master["mobs"], mirror["mobs"], found);
    for (const auto& [here, there] : {std::pair{"wave", "wave"},
                                      {"lives", "opponentLives"},
                                      {"opponentLives", "lives"},
                                      {"powerUps", "opponentPowerUps"},
                                      {"opponentPowerUps", "powerUps"}}) {
        if (master[here] != mirror[there])
            found.insert(fmt::format("{}: {} and {}", here, master[here].dump(), mirror[there].dump()));
    }

    for (const std::string& difference : found) {
        if (!_differences.contains(difference)) continue;
        throw std::runtime_error(fmt::format("the clients go on differing in {}\nmaster: {}\nmirror: {}",
                                             difference, master.dump(), mirror.dump()));
    }
    // Replaced rather than added to: a difference that vanishes for one look has to show up twice
    // in a row again before it throws.
    _differences = std::move(found);
    _masterBefore = master;
}

}  // namespace pipfort
