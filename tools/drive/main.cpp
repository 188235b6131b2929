// pipfort-drive: the whole game without a window. It reads one command a line and answers one JSON line.
#include <cmath>
#include <limits>

#include <unistd.h>

#include "engine/base/command_line.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/runtime/application.h"
#include "engine/runtime/localization.h"
#include "tools/drive/command.h"
#include "tools/drive/line_reader.h"
#include "tools/drive/turns.h"

namespace pipfort::drive {
namespace {

// The order of the families, and of the commands within each, is the order of the help text.
std::vector<Command> AllCommands() {
    std::vector<Command> all;
    for (const auto family : {TimeCommands, InputCommands, ScreenCommands, StateCommands, TemplateCommands}) {
        std::ranges::move(family(), std::back_inserter(all));
    }
    return all;
}

// Lists the commands it is given. `turn` is not among them, since Drive adds it later, so the help
// tells of it under --lockstep.
ProgramDescription Describe(const std::vector<Command>& commands) {
    std::string summary =
        "Runs the game without a window, steered over standard input. NAME is an object's name, Parent/Child "
        "or\n"
        "Name[INDEX]. Without --server, a first command of `view` shows its template without the "
        "game.\n\nCommands:";
    for (const Command& command : commands) summary += "\n  " + command.usage;
    return {
        "pipfort-drive",
        summary,
        {{"profile", "DIR", "the player's files (required)"},
         {"server", "URL", "the server to use (default: one of its own, and time runs as fast as it can)"},
         {"seed", "N", "for all chance (default: 1)"},
         {"speed", "K", "with --server: how many times real time the game runs (default: 1)"},
         {"lockstep", "UTC_MS",
          "with --server: the clock starts at this date and runs only in `turn SECONDS`"},
         {"size", "WxH", "the screen in pixels (default: 540x960)"},
         {"language", "CODE", "en or ru, for this run (default: the profile's)"},
         {"social", "NAME", "the sandbox social network's user (default: one for each profile)"}}};
}

int ScreenSide(const std::vector<std::string>& sides, std::size_t index) {
    constexpr int kSmallest = 64;
    constexpr int kLargest = 4096;
    // A wrong number of sides or a side that is no number becomes 0, which falls below the
    // smallest and ends in the same error: "540", "540x" and "540x960x2" are all refused.
    const int side = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (side >= kSmallest && side <= kLargest) return side;
    throw std::runtime_error(fmt::format("--size needs WxH, each from {} to {}", kSmallest, kLargest));
}

// No value means that the option is absent, which differs from a date of 0. Up to the limit a
// double holds whole milliseconds exactly.
std::optional<std::int64_t> LockstepDate(const CommandLine& commandLine) {
    constexpr double kLatest = 1e14;
    if (!commandLine.Has("lockstep")) return std::nullopt;
    return std::llround(commandLine.Number("lockstep", 0, 0, kLatest));
}

// An empty serverUrl stands for a run without --server. The seed's range fits both int and uint32,
// so the cast loses nothing.
HeadlessOptions ReadOptions(const CommandLine& commandLine) {
    const std::vector<std::string> sides = Split(commandLine.Text("size", "540x960"), 'x');
    return {.profileFolder = commandLine.RequiredText("profile"),
            .serverUrl = commandLine.Has("server") ? CheckedServerUrl(commandLine.Text("server")) : "",
            .speed = commandLine.Number("speed", 1, 0.01, 1000),
            .steppedFrom = LockstepDate(commandLine),
            .socialIdentity = commandLine.Text("social"),
            .seed = static_cast<std::uint32_t>(
                commandLine.Integer("seed", 1, 0, std::numeric_limits<int>::max())),
            .width = ScreenSide(sides, 0),
            .height = ScreenSide(sides, 1)};
}

void SetLanguage(const std::string& code) {
    Localization::SetLanguage({}, code, false, false);
    // Whether the language was accepted is seen by reading back the current one.
    if (Localization::CurrentLanguage().code != code)
        throw std::runtime_error("there is no language " + code);
}

// Before the command runs, so that a mistyped line changes nothing.
void CheckArgumentCount(const std::string& usage, Arguments arguments) {
    // "swipe NAME RIGHT DOWN [SECONDS]" has five words, four of them required, so four or five are
    // accepted. The count starts at 1 for the verb, which has already been read. A usage that ends
    // in "..." has no upper limit. Arguments come by value, so counting uses up a copy and the
    // command still finds its own.
    const std::vector<std::string> words = Split(usage, ' ');
    const auto required =
        std::ranges::count_if(words, [](const std::string& word) { return !word.starts_with('['); });
    std::ptrdiff_t given = 1;
    for (; !arguments.AtEnd(); arguments.Word()) ++given;
    if (given < required || (given > std::ssize(words) && !usage.ends_with("..."))) {
        throw std::runtime_error("usage: " + usage);
    }
}

// Any exception becomes an answer with "ok" false, so a bad command does not end the session. What
// the command had added to its answer by then is dropped, but what it did to the game stays.
Json Answer(const std::vector<Command>& commands, HeadlessGame& game, const std::string& line) {
    try {
        Arguments arguments(line);
        const std::string verb = arguments.Word();
        // The verb is the first word of the usage text, so that text is both the help and the
        // lookup key.
        const auto command = std::ranges::find(
            commands, verb, [](const Command& each) { return Arguments(each.usage).Word(); });
        if (command == commands.end()) throw std::runtime_error("unknown command " + verb);
        CheckArgumentCount(command->usage, arguments);
        Json answer = {{"ok", true}};
        command->run(game, arguments, answer);
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

// Takes the commands by value, since a lockstep run adds one of its own to the list.
int Drive(std::vector<Command> commands, const CommandLine& commandLine) {
    HeadlessGame game(ReadOptions(commandLine));
    if (commandLine.Has("language")) SetLanguage(commandLine.Text("language"));
    // A server elsewhere does not wait for the next command, so neither may the game.
    const bool runsFreely = !game.IsStepped();
    LineReader input(STDIN_FILENO);
    // A stepped game blocks here until the first command comes; a free one just looks and goes on.
    std::optional<std::string> line = input.Next(!runsFreely);
    // In a stepped game a first `view` command skips the start, so the template is shown without
    // the game. The line has been read but not answered yet; the loop below does that.
    if (runsFreely || !line.value_or("").starts_with("view ")) {
        game.Start();
        game.RunFrame();
    }
    std::optional<Turns> turns;
    // The Turns object sits in an optional outside the loop, so it outlives the command made from
    // it and is there to settle each answer.
    if (commandLine.Has("lockstep")) commands.push_back(turns.emplace(game, input).TurnCommand());
    // A free game often has no line at hand, so a missing line alone does not end the loop. It
    // ends when the input has closed and its last line is answered, or when the game asks to quit.
    while (!Application::quitRequested && (line || !input.HasEnded())) {
        if (line && !Trim(*line).empty()) {
            const auto answer = [&] { return Answer(commands, game, *line); };
            // With Turns the command is handed over as a function and not as a finished answer.
            // The lambda refers to the current line, so it must be run before the next one is
            // read.
            Print(turns ? turns->Settled(answer) : answer());
        }
        if (Application::quitRequested) break;
        // A free game runs a frame on every pass, with or without a command. In a stepped one
        // frames come from the commands themselves.
        if (runsFreely) game.RunFrame();
        line = input.Next(!runsFreely);
    }
    return 0;
}

}  // namespace
}  // namespace pipfort::drive

int main(int argc, char** argv) {
    using namespace pipfort::drive;
    // Built before the options are read, because the help text lists these commands.
    const std::vector<Command> commands = AllCommands();
    return pipfort::RunProgram(Describe(commands), argc, argv,
                               [&](const auto& commandLine) { return Drive(commands, commandLine); });
}
