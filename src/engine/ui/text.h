// A label (TextWidget.qml).
#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace pipfort {

class Text : public Widget {
public:
    using Widget::Widget;

    // Shown letter for letter, so it is safe for whatever another player wrote.
    void SetText(const std::string& text);
    // For the game's own strings only: <sprite name=X> is the art "inline/X"; also <color=#rrggbb>, <b>, <i>
    // and <size=N> or <size=N%>.
    void SetRichText(const std::string& markup);
    // The translation of a key, as rich text, which follows the language.
    void SetTerm(const std::string& key);
    // For a text that changes by itself, such as a clock, and is offered every frame: it is written only
    // while the label can show and when it differs. Any change, even out of sight, has the whole window drawn
    // anew.
    void SetTextWhileDrawn(const std::string& text);
    // What was set, markup included.
    std::string GetText() const;

    void SetColor(Color color) { Owner().Set("color", color); }
};

}  // namespace pipfort
