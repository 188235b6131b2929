// What a phone would show over the game, outside of any scene: the sandbox store, ads and review prompt.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/popup.h"

namespace pipfort::platform {

// Shows assets/qml/system/<name>.qml.
inline Popup& ShowSystemSheet(const std::string& name) {
    Object& root = Object::Instantiate({name, "system/" + name});
    auto& sheet = root.GetOrAdd<Popup>();
    root.MakePersistent();
    root.SetLayer(Layer::System);
    sheet.Show();
    return sheet;
}

// The button closes the sheet, and then runs `action`.
inline void OnSheetButton(Popup& sheet, const char* button, std::function<void()> action) {
    sheet.Owner().Find(button).GetOrAdd<Button>().SetAction([&sheet, action = std::move(action)] {
        sheet.Hide();
        action();
    });
}

}  // namespace pipfort::platform
