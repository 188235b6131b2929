#include "engine/base/command_line.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/numbers.h"
#include "engine/base/version.h"

namespace pipfort {
namespace {

void PrintHelp(const ProgramDescription& program) {
    fmt::print("Usage: {} [options]\n{}\n\n", program.name, program.summary);
    auto options = program.options;
    options.push_back({"help", "", "show this text"});
    options.push_back({"version", "", "show the version"});
    for (const auto& option : options) {
        fmt::print("  --{:<20} {}\n", option.name + ' ' + option.valueName, option.help);
    }
}

template <class Number>
Number InRange(const std::string& name, std::optional<Number> value, Number min, Number max) {
    if (value && *value >= min && *value <= max) return *value;
    throw std::runtime_error(fmt::format("--{} takes a number from {} to {}", name, min, max));
}

}  // namespace

CommandLine::CommandLine(const ProgramDescription& program, const std::vector<std::string>& arguments) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const auto option = std::ranges::find_if(
            program.options, [&](const CommandLineOption& known) { return "--" + known.name == *argument; });
        if (option == program.options.end()) {
            throw std::runtime_error(fmt::format("unknown argument '{}'; see --help", *argument));
        }
        if (option->valueName.empty()) {
            _values[option->name];
        } else if (++argument == arguments.end() || argument->empty()) {
            throw std::runtime_error(fmt::format("--{} needs a {}", option->name, option->valueName));
        } else {
            _values[option->name] = *argument;
        }
    }
}

std::string CommandLine::Text(const std::string& name, std::string fallback) const {
    if (Has(name)) return _values.at(name);
    return fallback;
}

std::string CommandLine::RequiredText(const std::string& name) const {
    if (!Has(name)) throw std::runtime_error(fmt::format("--{} is required; see --help", name));
    return _values.at(name);
}

int CommandLine::Integer(const std::string& name, int fallback, int min, int max) const {
    return Has(name) ? InRange(name, ParseInt(Text(name)), min, max) : fallback;
}

double CommandLine::Number(const std::string& name, double fallback, double min, double max) const {
    return Has(name) ? InRange(name, ParseDouble(Text(name)), min, max) : fallback;
}

int RunProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<int(const CommandLine&)>& body) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (std::ranges::count(arguments, "--help") > 0) {
            PrintHelp(program);
        } else if (std::ranges::count(arguments, "--version") > 0) {
            fmt::print("{} {}\n", program.name, Version());
        } else {
            return body(CommandLine(program, arguments));
        }
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.name, failure.what());
        return 1;
    }
}

}  // namespace pipfort
