// pipfort-bench: measures the whole game against its targets, or the codecs by themselves.
#include <csignal>
#include <map>

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/prctl.h>

#include "engine/base/command_line.h"
#include "engine/base/log.h"
#include "tools/bench/probes.h"
#include "tools/bench/report.h"

namespace pipfort::bench {
namespace {

const ProgramDescription kProgram{
    "pipfort-bench",
    "Measures Pipfort, in a few minutes. What is drawn needs a display:\n"
    "  xvfb-run -a -s '-screen 0 1280x1024x24' pipfort-bench",
    {
        {"only", "SECTION", "measure only one of " + SectionNames()},
        {"codecs", "", "time the codecs instead"},
        {"filter", "REGEX", "with --codecs: only those whose names match"},
        {"probe", "JSON", "run one measurement in this process, as the report has its children do"},
    },
};

int TimeCodecs(const std::string& filter, char** argv) {
    int count = 1;
    // A count of 1 shows the library the program's name alone, so it never meets options such as
    // --codecs that are not its own. The filter goes in separately, and the library reads "all" as
    // every benchmark.
    benchmark::Initialize(&count, argv);
    // The library prints its own line about a filter that is malformed or matches nothing.
    const size_t matched = benchmark::RunSpecifiedBenchmarks(filter);
    benchmark::Shutdown();
    return matched > 0 ? 0 : 1;
}

int RunProbe(const Json& task) {
    // The keys are the values that a task's "probe" may have; any other makes `at` throw.
    static const std::map<std::string, Json (*)(const Json&)> kProbes = {
        {"battle", ProbeBattle}, {"opponent", ProbeOpponent}, {"bare scene", ProbeBareScene},
        {"launch", ProbeLaunch}, {"openings", ProbeOpenings}, {"matches", ProbeMatches}};
    // An opponent would otherwise play on after an interrupted report.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Dumped without indentation, the figures take a single line of standard output, printed once
    // the probe has returned.
    fmt::print("{}\n", kProbes.at(task.at("probe"))(task).dump());
    return 0;
}

int Bench(const CommandLine& line, char** argv) {
    Log::SetPrintLevel(LogType::Exception);
    if (line.Has("codecs")) return TimeCodecs(line.Text("filter", "all"), argv);
    // Returns before the application object below is made: Qt allows one at a time, and probes
    // that show a window make a QGuiApplication of their own.
    if (line.Has("probe")) return RunProbe(Json::parse(line.Text("probe")));
    // Qt keeps a reference to this count, so it is declared ahead of the application and outlives
    // it.
    int qtArgumentCount = 1;
    const QCoreApplication application(qtArgumentCount, argv);
    PrintReport(line.Text("only"));
    return 0;
}

}  // namespace
}  // namespace pipfort::bench

int main(int argc, char** argv) {
    using namespace pipfort::bench;
    return pipfort::RunProgram(kProgram, argc, argv, [argv](const auto& line) { return Bench(line, argv); });
}
