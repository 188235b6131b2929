/*
 * Runs the benchmark sections and prints their figures as rows of one Markdown table. PrintReport
 * checks the requested name, builds a single Testbed and hands it to each chosen function of
 * kSections in turn. Those functions start probes through it, receive their figures as JSON and
 * print them with PrintRow, or with PrintCheck where a limit decides between met and missed. The
 * JSON times are in seconds and the table's frame and logic times in milliseconds. Sections share
 * the testbed's server, so accounts made by one are still there for the next.
 */
#include "tools/bench/report.h"

#include <algorithm>
#include <thread>

#include <QSysInfo>
#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "tools/bench/testbed.h"

namespace pipfort::bench {
namespace {

struct NamedDeck {
    const char* name;
    Deck dice;
};

using enum DiceType;
// ReportLogic and ReportFrames go through every deck here, so one more entry adds a battle to the
// first, and two battles and two bare scenes to the second. The name ends up in row titles.
const NamedDeck kDecks[] = {
    {"plain dice", {fire, earth, water, air, metal}},
    {"chain, laser, orb, lava and aura dice", {shock, laser, elemental, lava, light}}};

// The pause before connecting, and the first look at the tables.
constexpr double kLaunchWaitSeconds = 3;
// Counted from 1. Memory growth is measured from this match on, so what the first matches allocate
// is not held against the limit.
constexpr int kSettledMatch = 5;
constexpr int kLastMatch = 25;

// An empty target leaves the third cell blank. The flush brings each row out as soon as it is
// measured, even into a pipe, where stdout would otherwise hold it back.
void PrintRow(std::string_view measure, std::string_view result, std::string_view target = "") {
    fmt::print("| {} | {} | {} |\n", measure, result, target);
    std::fflush(stdout);
}

// The target is text and the verdict comes apart from it, so a limit stands twice in each call:
// change both together. "50 ms" with a true isMet gives "50 ms: met".
void PrintCheck(std::string_view measure, std::string_view result, std::string_view target, bool isMet) {
    PrintRow(measure, result, fmt::format("{}: {}", target, isMet ? "met" : "**missed**"));
}

double Milliseconds(const Json& seconds) {
    return seconds.get<double>() * 1000;
}

// The opponent has to be up first. Start returns once it has printed its first line, and the
// newest account is then the opponent's. That id is read before Run starts the second probe, whose
// own account becomes the newest. If Run throws, dropping the QProcess kills the opponent.
Json RunBattle(Testbed& testbed, const Deck& deck, const std::vector<int>& mobs, bool isShown,
               bool countsBatches = false) {
    const auto opponent = testbed.Start("opponent", Json::object(), deck);
    Json figures = testbed.Run("battle",
                               {{"opponent", testbed.NewestUserId()},
                                {"mobs", mobs},
                                {"isShown", isShown},
                                {"batches", countsBatches}},
                               deck);
    opponent->kill();
    // Waits until the opponent is really gone, so that it takes no processor time from the next
    // measurement.
    opponent->waitForFinished();
    return figures;
}

void ReportLogic(Testbed& testbed) {
    // One battle goes through all these counts. kHeavyMobCount must stay among them, because the
    // checks below look its figures up by that key and at() throws for a missing one.
    const std::vector<int> counts = {25, 50, kHeavyMobCount, 200, 400};
    for (const auto& [name, dice] : kDecks) {
        const Json figures = RunBattle(testbed, dice, counts, false);
        // The probe keys its figures by the mob count as text: logic(50, "median") reads
        // figures["50"]["logic"]["median"] and turns it into milliseconds.
        const auto logic = [&](int mobs, const char* figure) {
            return Milliseconds(figures.at(fmt::to_string(mobs)).at("logic").at(figure));
        };
        const double median = logic(kHeavyMobCount, "median");
        const double p99 = logic(kHeavyMobCount, "p99");
        // Both limits must hold: a median of 0.80 ms with a 99th percentile of 2.30 ms is a miss.
        PrintCheck(fmt::format("heavy battle, {}: logic", name),
                   fmt::format("median {:.2f} ms, 99th percentile {:.2f} ms", median, p99), "1 ms and 2 ms",
                   median <= 1 && p99 <= 2);
        std::vector<double> medians;
        // Follows the order of counts, so the two joined lists match place by place. Linear cost
        // would double the median from 200 to 400 mobs. The row carries no verdict, the reader
        // judges it.
        for (const int mobs : counts) medians.push_back(logic(mobs, "median"));
        PrintRow(fmt::format("its median with {} mobs", fmt::join(counts, ", ")),
                 fmt::format("{:.2f} ms", fmt::join(medians, ", ")), "about linear");
    }
}

// Milliseconds of each phase of a frame, by their medians.
std::string Phases(const Json& medians) {
    // Medians of 0.002 s for a phase "a" and 0.0005 s for "b" become "a 2.00, b 0.50 ms".
    std::vector<std::string> phases;
    for (const auto& [phase, seconds] : medians.items())
        phases.push_back(fmt::format("{} {:.2f}", phase, Milliseconds(seconds)));
    return fmt::format("{} ms", fmt::join(phases, ", "));
}

// fullRebuilds is a share of one, so 0.1 prints as 10 %. The fragment count is optional and is
// left out of the text when the probe did not send it.
std::string Batches(const Json& figures) {
    std::string text =
        fmt::format("{:.0f} batches, {:.0f} unmerged, {:.0f} draw calls, {:.0f} % full rebuilds",
                    figures.at("batches").get<double>(), figures.at("unmerged").get<double>(),
                    figures.at("drawCalls").get<double>(), figures.at("fullRebuilds").get<double>() * 100);
    if (figures.contains("fragmentsPerPixel"))
        text += fmt::format("; {:.1f} fragments a pixel", figures.at("fragmentsPerPixel").get<double>());
    return text;
}

// Each deck takes four runs: the battle and the bare scene, each once plain and once counting
// batches. Times and peak memory come from the plain runs and batch figures from the counting
// ones, so the cost of counting does not get into the times.
void ReportFrames(Testbed& testbed) {
    for (const auto& [name, dice] : kDecks) {
        const Json game = RunBattle(testbed, dice, {kHeavyMobCount}, true);
        const Json counted = RunBattle(testbed, dice, {kHeavyMobCount}, true, true);
        // The bare scenes move as many items as the battle did, so the battle has to run before
        // them.
        const int moving = game.at("items").at("moving");
        const Json bare = testbed.Run("bare scene", {{"items", moving}});
        const Json bareCounted = testbed.Run("bare scene", {{"items", moving}, {"batches", true}});
        const Json& whole = game.at(fmt::to_string(kHeavyMobCount)).at("whole");
        const double median = Milliseconds(whole.at("median"));
        const double p99 = Milliseconds(whole.at("p99"));
        // "still" stands beside the mob counts in the same answer: the same battle's screen, drawn
        // again with nothing changed. Both medians thus come from one process.
        const double stillMedian = Milliseconds(game.at("still").at("whole").at("median"));
        const double bareMedian = Milliseconds(bare.at("whole").at("median"));
        const Json& batches = counted.at("batches");
        const double peak = game.at("peakMemory");
        PrintCheck(fmt::format("heavy battle, {}: whole frame at 540 x 960 on {}", name,
                               bare.at("renderer").get<std::string>()),
                   fmt::format("99th percentile {:.1f} ms", p99), "16.7 ms", p99 <= 16.7);
        // Shows what the changes of a frame cost over plain redrawing. 9.0 ms against 6.0 ms is
        // 1.50 times and misses; 7.2 ms is 1.20 times and meets the target.
        PrintCheck(fmt::format("its median ({} items, {} of them moving) against the same screen drawn again "
                               "with nothing changed",
                               game.at("items").at("drawn").get<int>(), moving),
                   fmt::format("{:.1f} ms against {:.1f} ms: {:.2f} times", median, stillMedian,
                               median / stillMedian),
                   "1.3 times", median <= 1.3 * stillMedian);
        PrintRow("... where its time goes, by medians of each phase",
                 Phases(game.at(fmt::to_string(kHeavyMobCount)).at("phases")));
        PrintRow("... and the same screen's drawn again", Phases(game.at("still").at("phases")));
        PrintRow("... and against a bare scene that moves as many pictures",
                 fmt::format("{:.1f} ms: {:.2f} times", bareMedian, median / bareMedian));
        // The verdict uses the exact figures and the text rounded ones: a median of 120.4 batches
        // prints as 120 and is still missed. The limit of 0.1 is the 10 % of the target.
        PrintCheck("its batches a frame, median", Batches(batches),
                   "120 batches, 10 unmerged, 10 % full rebuilds",
                   batches.at("batches").get<double>() <= 120 && batches.at("unmerged").get<double>() <= 10 &&
                       batches.at("fullRebuilds").get<double>() <= 0.1);
        const double drawCalls = batches.at("drawCalls");
        PrintCheck("its draw calls a frame, median", fmt::format("{:.0f}", drawCalls), "100",
                   drawCalls <= 100);
        // The figure is absent where the driver cannot count it, and at() would throw then. The
        // row is printed either way, so the table says why there is no number.
        if (batches.contains("fragmentsPerPixel")) {
            const double fragments = batches.at("fragmentsPerPixel");
            PrintCheck(
                "its fragments shaded a pixel, median, by the driver's count of fragment shader "
                "invocations (Mesa's ps-invocations)",
                fmt::format("{:.1f}", fragments), "4", fragments <= 4);
        } else {
            PrintRow("its fragments shaded a pixel", "not counted: the driver keeps no pipeline statistics");
        }
        PrintRow("... of the same screen drawn again with nothing changed",
                 Batches(counted.at("still").at("batches")));
        PrintRow("... of the bare scene", Batches(bareCounted.at("batches")));
        // The limit applies to the battle's peak; the bare scene's is there for comparison.
        PrintCheck(
            "its peak resident memory",
            fmt::format("{:.0f} MB; the bare scene {:.0f} MB", peak, bare.at("peakMemory").get<double>()),
            "270 MB", peak <= 270);
    }
}

// Both launches get the same profile folder, which Start leaves in place because the task already
// names one. The figures of the first launch are dropped.
void ReportLaunch(Testbed& testbed) {
    // The first launch registers the player and fills Qt's caches.
    const Json task = {{"profile", testbed.Folder("returning player")}};
    testbed.Run("launch", task);
    const Json figures = testbed.Run("launch", task);
    const double firstFrame = figures.at("firstFrame");
    // The probe's time includes the fixed waits: 3.25 s to the menu counts as 0.25 s and meets the
    // target.
    const double menu = figures.at("menu").get<double>() - kLaunchWaitSeconds;
    const int frames = figures.at("idleFrames");
    const double percent = figures.at("idleLoad").get<double>() * 100;
    PrintCheck("launch to the first frame", fmt::format("{:.2f} s", firstFrame), "0.5 s", firstFrame <= 0.5);
    PrintCheck(fmt::format("launch to a usable menu, beyond {} s of fixed waits", kLaunchWaitSeconds),
               fmt::format("{:.2f} s", menu), "0.3 s", menu <= 0.3);
    // A single redraw of the idle menu is a miss, however low the load. idleLoad is a share of one
    // core: 0.021 prints as 2.1 %.
    PrintCheck("idle menu", fmt::format("{} redraws, {:.1f} % of a core", frames, percent), "none, under 3 %",
               frames == 0 && percent < 3);
}

void ReportOpenings(Testbed& testbed) {
    const Json figures = testbed.Run("openings", {{"isShown", true}});
    std::vector<std::string> each;
    for (const auto& [name, seconds] : figures.items())
        each.push_back(fmt::format("{} {:.0f}", name, Milliseconds(seconds)));
    // Iterators of a JSON object give its values, so this compares the seconds and not the names.
    const double longest = Milliseconds(*std::max_element(figures.begin(), figures.end()));
    PrintCheck("longest frame in opening a page or a popup",
               fmt::format("{:.0f} ms ({})", longest, fmt::join(each, ", ")), "50 ms", longest <= 50);
}

// Speed is game time over real time: 25 matches that play 5000 s in 40 s are 200 s each and run at
// 125 times real time.
void ReportMatches(Testbed& testbed) {
    const Json figures = testbed.Run("matches", {{"count", kLastMatch}});
    const double played = figures.at("played");
    const double speed = played / figures.at("taken").get<double>();
    // The array starts at 0, so match 5 is element 4. From 200 MB there to 203 MB after the last
    // match is +1.5 %, which is met; shrinking gives a negative figure and is met too.
    const double settled = figures.at("memory").at(kSettledMatch - 1);
    const double last = figures.at("memory").back();
    const double percent = (last / settled - 1) * 100;
    PrintCheck(fmt::format("matches of {:.0f} s without drawing, the server included", played / kLastMatch),
               fmt::format("{:.0f} times real time", speed), "100 times", speed >= 100);
    PrintCheck(fmt::format("memory from match {} to match {}", kSettledMatch, kLastMatch),
               fmt::format("{:.1f} MB to {:.1f} MB: {:+.1f} %", settled, last, percent), "under 2 %",
               percent < 2);
}

// The name is what --only accepts, and also the row title when the section is skipped for want of
// a display.
struct Section {
    const char* name;
    void (*report)(Testbed&);
    bool needsDisplay;
};

// The order here is the order of the report and of SectionNames. A new section needs just its
// function and a row in this table.
constexpr Section kSections[] = {{"logic", ReportLogic, false},
                                 {"frame", ReportFrames, true},
                                 {"launch", ReportLaunch, true},
                                 {"openings", ReportOpenings, true},
                                 {"matches", ReportMatches, false}};

// Takes the text after the colon of the first "model name" line. Where the file cannot be read or
// has no such line, the architecture's name stands in.
std::string ProcessorName() {
    for (const std::string& line : Split(ReadFile("/proc/cpuinfo").value_or(""), '\n')) {
        if (line.starts_with("model name")) return std::string(Trim(line.substr(line.find(':') + 1)));
    }
    return QSysInfo::currentCpuArchitecture().toStdString();
}

void PrintMachine() {
#ifdef NDEBUG
    constexpr auto kBuild = "release build";
#else
    constexpr auto kBuild = "NOT a release build";
#endif
    // Stays 0 if the system gives no load average. The one value asked for is the average over the
    // last minute.
    double load = 0;
    getloadavg(&load, 1);
    fmt::print("{}, {} threads, load {:.1f}; {}, Qt {}; {}\n\n", ProcessorName(),
               std::thread::hardware_concurrency(), load, QSysInfo::prettyProductName().toStdString(),
               qVersion(), kBuild);
}

}  // namespace

std::string SectionNames() {
    std::vector<const char*> names;
    for (const Section& section : kSections) names.push_back(section.name);
    return fmt::to_string(fmt::join(names, ", "));
}

void PrintReport(const std::string& only) {
    // Checked before the testbed exists, so a mistyped name fails at once, with no server started
    // and nothing printed.
    if (!only.empty() && std::ranges::count(kSections, only, &Section::name) == 0) {
        throw std::runtime_error("--only takes one of " + SectionNames());
    }
    const bool hasDisplay =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Built before the first line is printed, so a failed setup leaves no half-written report. It
    // lives until the last section is done.
    Testbed testbed;
    PrintMachine();
    fmt::print("| Measure | Result | Target |\n|---|---|---|\n");
    for (const Section& section : kSections) {
        if (!only.empty() && only != section.name) continue;
        if (section.needsDisplay && !hasDisplay) {
            // A skipped section still gets its row, so a gap in the measurements shows in the
            // table.
            PrintRow(section.name, "not measured: it needs a display, such as that of xvfb-run");
        } else {
            section.report(testbed);
        }
    }
}

}  // namespace pipfort::bench
