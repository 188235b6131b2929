// What is on the screen.
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/drive/command.h"

namespace pipfort::drive {
namespace {

// Left, top, width and height, in the pixels of a shot.
Json Rectangle(const OffscreenWindow& window, const Rect& bounds) {
    // The rectangle has y growing upward and a shot has it growing downward, so the top left
    // corner pairs the smallest x with the largest y, and the bottom right the other way round.
    const Vec2 topLeft = window.ToPixels({bounds.min.x, bounds.max.y});
    const Vec2 size = window.ToPixels({bounds.max.x, bounds.min.y}) - topLeft;
    // Position and size are rounded apart from each other: a left of 10.4 and a width of 20.4 give
    // 10 and 20, although the right edge at 30.8 would round to 31.
    return {std::lround(topLeft.x), std::lround(topLeft.y), std::lround(size.x), std::lround(size.y)};
}

Json Describe(const OffscreenWindow& window, const Object& object) {
    Json entry = {
        {"name", object.Name()}, {"path", object.Path()}, {"rect", Rectangle(window, object.Bounds())}};
    if (const auto* label = object.Get<Text>()) entry["text"] = label->GetText();
    // Writes the same key as the label above, so on an object that has both, the field's text
    // wins.
    if (const auto* field = object.Get<InputField>()) entry["text"] = field->GetText();
    if (const auto* image = object.Get<Image>(); image && image->IsEnabled())
        entry["sprite"] = image->GetSprite().Name();
    if (const auto* control = object.Get<Selectable>()) entry["interactable"] = control->IsInteractable();
    if (const auto* toggle = object.Get<Toggle>()) entry["on"] = toggle->IsOn();
    if (const auto* bar = object.Get<ProgressBar>()) entry["value"] = bar->Value();
    return entry;
}

// Depth first, a parent before its children. An inactive object ends the descent, but one that is
// merely out of view does not, since its children may still be in view.
void ListVisible(const OffscreenWindow& window, const Object& object, Json& list) {
    if (!object.IsActive()) return;
    if (window.VisiblePart(object)) list.push_back(Describe(window, object));
    for (const Ref<Object>& child : object.Children()) ListVisible(window, *child, list);
}

void Tree(HeadlessGame& game, Arguments& arguments, Json& answer) {
    // A name that matches nothing visible throws in Find, before "objects" is added to the answer.
    const auto roots =
        arguments.AtEnd() ? Object::Roots() : std::vector<Ref<Object>>{game.Player().Find(arguments.Word())};
    // A reference into the answer, which the recursion fills in place.
    Json& list = answer["objects"] = Json::array();
    for (const Ref<Object>& root : roots) ListVisible(game.Window(), *root, list);
}

void ReadText(HeadlessGame& game, Arguments& arguments, Json& answer) {
    answer["text"] = game.Player().TextOf(arguments.Word());
}

// Uses TryFind, where the other commands use Find, so that absence is answered with false and not
// with an error.
void Visible(HeadlessGame& game, Arguments& arguments, Json& answer) {
    answer["visible"] = game.Player().TryFind(arguments.Word()) != nullptr;
}

void Shot(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    game.Window().SavePicture(arguments.Rest());
}

}  // namespace

std::vector<Command> ScreenCommands() {
    return {
        {"tree [NAME]", Tree}, {"text NAME", ReadText}, {"visible NAME", Visible}, {"shot FILE...", Shot}};
}

}  // namespace pipfort::drive
