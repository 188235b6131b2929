// pipfort-bench: runs the benchmarks that the files beside this one register.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/base/command_line.h"

namespace pipfort {
namespace {

const ProgramDescription kProgram{
    "pipfort-bench",
    "Runs Pipfort's benchmarks.",
    {
        {"filter", "REGEX", "run only the benchmarks whose names match"},
        {"list", "", "print the names instead of running"},
        {"min-time", "SECONDS", "measure each benchmark for at least this long (default 0.5)"},
        {"repeat", "N", "run each benchmark N times and print the spread"},
        {"json", "", "print the results as JSON"},
    },
};

int Run(const CommandLine& line) {
    std::vector<std::string> flags = {
        kProgram.name,
        fmt::format("--benchmark_list_tests={}", line.Has("list")),
        fmt::format("--benchmark_min_time={}", line.Number("min-time", 0.5, 0.001, 3600)),
        fmt::format("--benchmark_repetitions={}", line.Integer("repeat", 1, 1, 1000)),
        fmt::format("--benchmark_format={}", line.Has("json") ? "json" : "console"),
    };
    std::vector<char*> argv;
    for (std::string& flag : flags) argv.push_back(flag.data());
    int argc = static_cast<int>(argv.size());
    benchmark::Initialize(&argc, argv.data());

    // The library prints its own line about a filter that is malformed or matches nothing.
    const size_t matched = benchmark::RunSpecifiedBenchmarks(line.Text("filter", "all"));
    benchmark::Shutdown();
    return matched > 0 ? 0 : 1;
}

}  // namespace
}  // namespace pipfort

int main(int argc, char** argv) {
    return pipfort::RunProgram(pipfort::kProgram, argc, argv, pipfort::Run);
}
