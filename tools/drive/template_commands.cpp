// For working on a template: showing it on its own, and filling it by hand.
#include "engine/base/numbers.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "tools/drive/command.h"

namespace pipfort::drive {
namespace {

// PATH is under assets/qml: "scenes/Gallery". It replaces the template shown before.
void ShowTemplate(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    static Ref<Object> shown;
    std::string path = arguments.Word();
    if (const std::string_view ending = ".qml"; path.ends_with(ending))
        path.resize(path.size() - ending.size());
    Destroy(shown);
    shown = Object::Instantiate({{}, path});
    shown->SetLayer(Layer::System);
    shown->MakePersistent();
    if (auto* popup = shown->Get<Popup>()) popup->Show();
    game.RunFrame();
}

ViewValue ParseValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (const std::optional<float> number = ParseFloat(text)) return *number;
    return text;
}

// Also reaches what is hidden: "set Badge visible true".
void SetProperty(HeadlessGame& game, Arguments& arguments, Json& /*answer*/) {
    const std::string name = arguments.Word();
    const std::string property = arguments.Word();
    const std::string value = arguments.Rest();
    Object* object = game.Player().TryFind(name);
    for (const Ref<Object>& root : Object::Roots()) object = object ? object : root->TryFind(name);
    if (!object) throw std::runtime_error("nothing is named " + name);

    if (property == "visible") {
        object->SetActive(value == "true");
    } else if (auto* label = object->Get<Text>(); label && property == "text") {
        label->SetRichText(value);
    } else {
        object->Set(property, ParseValue(value));
    }
    game.RunFrame();
}

}  // namespace

std::vector<Command> TemplateCommands() {
    return {{"view PATH", ShowTemplate}, {"set NAME PROPERTY VALUE...", SetProperty}};
}

}  // namespace pipfort::drive
