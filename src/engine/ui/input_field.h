// A line of text that the player types (InputWidget.qml).
#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace pipfort {

class InputField : public Widget, public IClickHandler {
public:
    explicit InputField(Object& owner);

    std::string GetText() const { return Read<std::string>("text"); }
    void SetText(const std::string& text) { Owner().Set("text", text); }
    void SetPlaceholder(const std::string& text) { Owner().Set("placeholder", text); }
    // In UTF-16 units.
    void SetCharacterLimit(int limit) { Owner().Set("characterLimit", limit); }

    // Takes the keyboard, which opens the on-screen one where there is any, and gives it back.
    void Activate() { Owner().Call("activate"); }
    void Deactivate() { Owner().Call("deactivate"); }

    // Both with the text: after the player has changed it, and when the player confirms it.
    Event<const std::string&> edited;
    Event<const std::string&> submitted;

private:
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override;
};

}  // namespace pipfort
