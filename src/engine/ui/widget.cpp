/*
 * Turns the widget name in an object's view into a component, through a table from names to attach
 * functions, and reads view properties for the widget classes. Objects without a view or a widget
 * name are fine for DeclaredKind, while ReadValue throws when there is no view.
 */
#include "engine/ui/widget.h"

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/particles.h"
#include "engine/ui/popup.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace pipfort {
namespace {

// Gives the table one plain function pointer type for all component types.
template <class T>
void Attach(Object& object) {
    object.Add<T>();
}

}  // namespace

void Widget::AttachDeclared(Object& object) {
    // A scroll view waits for ScrollView::Of, as the game may bind a class derived from it.
    static const std::map<std::string, void (*)(Object&)> kinds = {
        {"Button", Attach<Button>},           {"Image", Attach<Image>}, {"InputField", Attach<InputField>},
        {"Particles", Attach<Particles>},     {"Popup", Attach<Popup>}, {"ProgressBar", Attach<ProgressBar>},
        {"Slider", Attach<Slider>},           {"Text", Attach<Text>},   {"Toggle", Attach<Toggle>},
        {"ToggleGroup", Attach<ToggleGroup>},
    };
    const auto kind = kinds.find(DeclaredKind(object));
    if (kind != kinds.end()) kind->second(object);
}

std::string Widget::DeclaredKind(const Object& object) {
    const View* view = object.GetView();
    // A `widget` property that holds something other than a string makes std::get throw.
    return view && view->Has("widget") ? std::get<std::string>(view->Get("widget")) : std::string();
}

ViewValue Widget::ReadValue(std::string_view property) const {
    const View* view = Owner().GetView();
    if (!view) throw std::logic_error(Owner().Path() + " has a widget but no view");
    return view->Get(property);
}

}  // namespace pipfort
