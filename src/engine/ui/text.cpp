#include "engine/ui/text.h"

namespace pipfort {

void Text::SetText(const std::string& text) {
    // In this order, so that a literal text is never read as markup.
    Owner().Set("richText", std::string());
    Owner().Set("text", text);
}

void Text::SetTextWhileDrawn(const std::string& text) {
    if (Owner().IsDrawn() && GetText() != text) SetText(text);
}

void Text::SetRichText(const std::string& markup) {
    Owner().Call("showRichText", {markup});
}

void Text::SetTerm(const std::string& key) {
    Owner().Call("showTerm", {key});
}

std::string Text::GetText() const {
    const std::string markup = Read<std::string>("richText");
    return markup.empty() ? Read<std::string>("text") : markup;
}

}  // namespace pipfort
