// pipfort-balance: plays matches against the bot and prints how they went. See docs/tables.md.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/command_line.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "server/storage/player.h"
#include "tools/balance/simulation.h"

namespace pipfort::balance {
namespace {

using Deck = std::vector<DiceType>;

// A match that ends in wave 10 counts as having met a boss; one that ends in wave 9 does not.
constexpr int kFirstBossWave = 10;

// The defaults named in this text are only a copy. The fallbacks that take effect are passed in
// Run and ReadDecks, so a change to one has to be made in both places.
const ProgramDescription kProgram{
    "pipfort-balance",
    "Has a scripted player play whole matches with the bot, and prints their figures. Fails when a match "
    "does\nnot end or the game logs an exception.",
    {
        {"mode", "NAME", "duel, coop or tutorial (default: duel)"},
        {"matches", "N", "for each deck (default: 10; the tutorial is played once)"},
        {"deck", "TYPES", "five dice types, with commas (default: the starter deck)"},
        {"swap", "TYPES", "play a deck for each of these types, or for \"all\", with it in the last place"},
        {"upgrades", "N", "levels above its start level for every die (default: 0)"},
        {"pace", "SECONDS", "between the player's moves (default: 0.5)"},
        {"tables", "DIR", "the tables to try (default: those that ship)"},
        {"fps", "N", "frames a second; fewer run faster and cost the dice a little speed (default: 60)"},
        {"seed", "N", "for all chance (default: 1)"},
        {"verbose", "", "print every match"},
        {"trace", "", "print every wave of every match: clock, lives, mobs and both boards"},
    },
};

MatchKind ParseKind(const std::string& name) {
    if (name == "duel") return MatchKind::Duel;
    if (name == "coop") return MatchKind::Coop;
    if (name == "tutorial") return MatchKind::Tutorial;
    throw std::runtime_error("--mode needs duel, coop or tutorial");
}

// Accepts repeated types, because only ReadDecks asks for a deck without them. A type named twice
// in --swap is therefore played twice.
Deck ParseTypes(const std::string& names) {
    Deck types;
    if (names == "all") {
        for (int id = 1; id <= kDiceTypeCount; ++id) types.push_back(static_cast<DiceType>(id));
        return types;
    }
    for (const std::string& name : Split(names, ',')) {
        // An unknown name becomes `none`, so the one check below turns away both unknown names and
        // `none` itself.
        const DiceType type = ParseDiceType(name).value_or(DiceType::none);
        if (type == DiceType::none) throw std::runtime_error("there is no dice type " + name);
        types.push_back(type);
    }
    return types;
}

// Returns the base deck alone, or one copy of it for each --swap type with that type in the last
// place. PrintSummary names a row after that last die.
std::vector<Deck> ReadDecks(const CommandLine& line) {
    const Deck base = ParseTypes(line.Text("deck", "fire,earth,water,air,electric"));
    // Counts over the whole base deck, so "fire,fire,water,air,electric" fails at its first die.
    const auto isUnique = [&](DiceType type) { return std::ranges::count(base, type) == 1; };
    if (base.size() != server::kDeckSize || !std::ranges::all_of(base, isUnique))
        throw std::runtime_error("--deck needs five different dice types");
    if (!line.Has("swap")) return {base};

    std::vector<Deck> decks;
    for (const DiceType type : ParseTypes(line.Text("swap"))) {
        Deck& deck = decks.emplace_back(base);
        // The search leaves out the last place. A type found earlier trades places with the last
        // die: swapping in earth makes fire, electric, water, air, earth. A type that is not found
        // yields the last place itself, so the swap changes nothing and the next line overwrites
        // electric. Either way the deck still has five different types.
        std::swap(*std::find(deck.begin(), deck.end() - 1, type), deck.back());
        deck.back() = type;
    }
    return decks;
}

// Prints one row whose column widths must match the heading in Run. It needs at least one result,
// and takes the results by value because it sorts them.
void PrintSummary(const Deck& deck, std::vector<MatchResult> results) {
    const auto count = static_cast<double>(results.size());
    double sum = 0;
    double squares = 0;
    for (const MatchResult& result : results) {
        sum += result.wave;
        squares += result.wave * result.wave;
    }
    // The standard error of the mean wave. Waves 10, 12 and 14 give a sum of 36 and squares of
    // 440, so (440 - 432) / 2 / 3 = 1.33, whose root is 1.15. With a single match the divisor
    // stays at 1 and the error is 0.
    const double error = std::sqrt((squares - sum * sum / count) / std::max(count - 1, 1.0) / count);
    // These are copies of two results, so the sort below does not disturb them.
    const auto [first, last] = std::ranges::minmax(results, {}, &MatchResult::wave);
    const auto metBoss =
        std::ranges::count_if(results, [](auto each) { return each.wave >= kFirstBossWave; });
    // Once sorted by length, the first, middle and last results give the shortest, median and
    // longest match. Of an even number the later of the two middle ones is taken: the sixth of
    // ten.
    std::ranges::sort(results, {}, &MatchResult::seconds);
    fmt::print("{:<10} {:>7} {:>4} {:>4} {:>5.1f} {:>5.1f} {:>4} {:>4} {:>8.0f} {:>6.0f} {:>7.0f}\n",
               DiceTypeName(deck.back()), results.size(),
               std::ranges::count(results, true, &MatchResult::isWon), metBoss, sum / count, error,
               first.wave, last.wave, results.front().seconds, results[results.size() / 2].seconds,
               results.back().seconds);
}

// Reads and checks every option before the game starts, so a mistyped one fails at once and not
// after minutes of play.
int Run(const CommandLine& line) {
    const SimulationOptions options{
        .kind = ParseKind(line.Text("mode", "duel")),
        .tablesFolder = line.Text("tables"),
        .seed = static_cast<std::uint32_t>(line.Integer("seed", 1, 0, std::numeric_limits<int>::max())),
        .upgrades = line.Integer("upgrades", 0, 0, 100),
        .secondsPerMove = line.Number("pace", 0.5, 0.1, 60),
        .framesPerSecond = line.Integer("fps", 60, 10, 240),
        .isTraced = line.Has("trace")};
    const bool isTutorial = options.kind == MatchKind::Tutorial;
    if (isTutorial && line.Has("swap")) throw std::runtime_error("the tutorial deals its own deck");
    const int matches = isTutorial ? 1 : line.Integer("matches", 10, 1, 100'000);
    const std::vector<Deck> decks = ReadDecks(line);

    Log::SetPrintLevel(LogType::Exception);
    // Static, so that the hook can use it without a capture and it outlives this call.
    static int exceptions = 0;
    // Added before the simulation is built, so exceptions logged while the game starts are counted
    // too.
    Log::AddHook([](const LogEntry& entry) { exceptions += entry.type == LogType::Exception; });

    // One game serves all decks. Simulation::Equip resets the player before each match.
    Simulation simulation(options);
    fmt::print("last die   matches  won boss  wave   +/-  min  max shortest median longest\n");
    for (const Deck& deck : decks) {
        std::vector<MatchResult> results;
        while (std::ssize(results) < matches) {
            const MatchResult& result = results.emplace_back(simulation.Play(deck));
            if (line.Has("verbose")) {
                fmt::print("  wave {}, {:.0f} s{}\n", result.wave, result.seconds,
                           result.isWon ? ", won" : "");
            }
            // Output to a pipe or file is held back in blocks, so without this the results of a
            // long run would show up late.
            std::fflush(stdout);
        }
        PrintSummary(deck, std::move(results));
    }
    // Checked last, so the tables are printed even when the run fails.
    if (exceptions > 0) throw std::runtime_error(fmt::format("the game logged {} exceptions", exceptions));
    return 0;
}

}  // namespace
}  // namespace pipfort::balance

int main(int argc, char** argv) {
    return pipfort::RunProgram(pipfort::balance::kProgram, argc, argv, pipfort::balance::Run);
}
