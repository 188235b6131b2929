// The command line of a Pipfort program: "--name VALUE" options, --help and --version.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pipfort {

struct CommandLineOption {
    std::string name;       // Without the dashes.
    std::string valueName;  // Empty for a switch.
    std::string help;
};

struct ProgramDescription {
    std::string name;
    std::string summary;
    std::vector<CommandLineOption> options;
};

// Every read throws std::runtime_error, with a line for the user, when the value will not do.
class CommandLine {
public:
    CommandLine(const ProgramDescription& program, const std::vector<std::string>& arguments);

    bool Has(const std::string& name) const { return _values.contains(name); }
    std::string Text(const std::string& name, std::string fallback = {}) const;
    std::string RequiredText(const std::string& name) const;
    int Integer(const std::string& name, int fallback, int min, int max) const;
    double Number(const std::string& name, double fallback, double min, double max) const;

private:
    std::map<std::string, std::string> _values;
};

// The frame of every main(): answers --help and --version, and turns any failure into one line and exit
// code 1.
int RunProgram(const ProgramDescription& program, int argc, char** argv,
               const std::function<int(const CommandLine&)>& body);

}  // namespace pipfort
