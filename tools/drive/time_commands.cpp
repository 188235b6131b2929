// Letting time pass, and sending the application to the background.
#include "engine/runtime/application.h"
#include "tools/drive/command.h"

namespace pipfort::drive {
namespace {

void Step(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    game.Player().Step(arguments.Seconds());
}

void Await(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    // Word and Seconds read from the same line in turn. The name is taken in a statement of its
    // own because C++ leaves the order in which a call's arguments are evaluated open.
    const std::string name = arguments.Word();
    game.Player().Await(name, arguments.Seconds());
}

// Succeeds at once, without running a frame, when nothing visible has the name.
void Gone(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    const std::string name = arguments.Word();
    game.Player().AwaitGone(name, arguments.Seconds());
}

// Changes focus and pause together, as Resume does, and runs no frame itself.
void Pause(HeadlessGame& game, Arguments& /*arguments*/, Json& /*answer*/) {
    game.GetEngine().SetFocused(false);
    game.GetEngine().SetPaused(true);
}

void Resume(HeadlessGame& game, Arguments& /*arguments*/, Json& /*answer*/) {
    game.GetEngine().SetFocused(true);
    game.GetEngine().SetPaused(false);
}

void Quit(HeadlessGame& /*game*/, Arguments& /*arguments*/, Json& /*answer*/) {
    // Only raises a flag, so the command still returns normally.
    Application::quitRequested = true;
}

}  // namespace

std::vector<Command> TimeCommands() {
    return {{"step SECONDS", Step},      {"await NAME SECONDS", Await},
            {"gone NAME SECONDS", Gone}, {"pause", Pause},
            {"resume", Resume},          {"quit", Quit}};
}

}  // namespace pipfort::drive
