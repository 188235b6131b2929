// What a command of pipfort-drive is made of. Each family of commands has a file of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/headless/headless_game.h"

namespace pipfort::drive {

using Json = nlohmann::ordered_json;

// The words of a line, read from the left. A read throws std::runtime_error when its word will not do.
class Arguments {
public:
    explicit Arguments(std::string line) : _rest(std::move(line)) {}

    bool AtEnd() const;
    std::string Word();
    double Number();
    double Seconds();
    // All that is left, spaces included.
    std::string Rest() { return std::exchange(_rest, {}); }

private:
    std::string _rest;
};

struct Command {
    // "await NAME SECONDS". An argument in brackets is optional, and one that ends in "..." takes the line's
    // rest.
    std::string usage;
    // Adds what it has to say to the answer, and fails by throwing.
    std::function<void(HeadlessGame& game, Arguments& arguments, Json& answer)> run;
};

// Writes one line of the output.
void Print(const Json& answer);

std::vector<Command> TimeCommands();
std::vector<Command> InputCommands();
std::vector<Command> ScreenCommands();
std::vector<Command> StateCommands();
std::vector<Command> TemplateCommands();

}  // namespace pipfort::drive
