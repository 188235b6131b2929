// The finger and the keyboard. A press answers with "hit": the path of what caught it, which tells why a
// covered button did nothing.
#include "engine/base/text.h"
#include "tools/drive/command.h"

namespace pipfort::drive {
namespace {

constexpr double kDragSeconds = 0.4;
constexpr double kSwipeSeconds = 0.15;
constexpr double kFlickSeconds = 0.01;

Vec2 Aim(HeadlessGame& game, const std::string& name, Json& answer) {
    const Vec2 position = game.Player().Middle(game.Player().Find(name));
    const Object* hit = game.Window().HitTest(position);
    answer["hit"] = hit ? hit->Path() : "";
    return position;
}

void Tap(HeadlessGame& game, Arguments& arguments, Json& answer) {
    game.Player().Hold(Aim(game, arguments.Word(), answer), 0);
}

void Hold(HeadlessGame& game, Arguments& arguments, Json& answer) {
    const Vec2 position = Aim(game, arguments.Word(), answer);
    game.Player().Hold(position, arguments.Seconds());
}

// Press and release apart, to look at the screen while the finger is down.
void Press(HeadlessGame& game, Arguments& arguments, Json& answer) {
    game.Window().Press(Aim(game, arguments.Word(), answer));
    game.RunFrame();
}

void Release(HeadlessGame& game, Arguments& arguments, Json& answer) {
    game.Window().Release(Aim(game, arguments.Word(), answer));
    game.RunFrame();
}

void Drag(HeadlessGame& game, Arguments& arguments, Json& answer) {
    const Vec2 from = Aim(game, arguments.Word(), answer);
    game.Player().Drag(from, game.Player().Middle(game.Player().Find(arguments.Word())), kDragSeconds);
}

// RIGHT and DOWN are canvas units.
void Swipe(HeadlessGame& game, Arguments& arguments, Json& answer) {
    const Vec2 from = Aim(game, arguments.Word(), answer);
    const Vec2 way{static_cast<float>(arguments.Number()), static_cast<float>(-arguments.Number())};
    game.Player().Drag(from, from + way, arguments.AtEnd() ? kSwipeSeconds : arguments.Seconds());
}

// On the canvas: from its middle, with y up.
Vec2 ReadPoint(Arguments& arguments) {
    return {static_cast<float>(arguments.Number()), static_cast<float>(arguments.Number())};
}

void Touch(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    const Vec2 from = ReadPoint(arguments);
    const double seconds = arguments.Seconds();
    if (arguments.AtEnd()) return game.Player().Hold(from, seconds);
    game.Player().Drag(from, ReadPoint(arguments), std::max(seconds, kFlickSeconds));
}

// Something to touch, by chance. The answer has no "path" while the screen takes no input.
void Pick(HeadlessGame& game, Arguments& arguments, Json& answer) {
    const Object* control = game.Player().AnyControl(std::hash<std::string>()(arguments.Word()));
    if (!control) return;
    const Vec2 middle = game.Player().Middle(*control);
    answer.update({{"path", control->Path()}, {"x", middle.x}, {"y", middle.y}});
}

void Scroll(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    game.Player().ScrollTo(arguments.Word());
}

// \n is the return key and \b the backspace key.
void Type(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    game.Window().Type(ReplaceAll(ReplaceAll(arguments.Rest(), "\\n", "\n"), "\\b", "\b"));
    game.RunFrame();
}

}  // namespace

std::vector<Command> InputCommands() {
    return {
        {"tap NAME", Tap},         {"hold NAME SECONDS", Hold}, {"press NAME", Press},
        {"release NAME", Release}, {"drag NAME NAME", Drag},    {"swipe NAME RIGHT DOWN [SECONDS]", Swipe},
        {"scroll NAME", Scroll},   {"type TEXT...", Type},      {"touch X Y SECONDS [TO_X] [TO_Y]", Touch},
        {"pick SEED", Pick}};
}

}  // namespace pipfort::drive
