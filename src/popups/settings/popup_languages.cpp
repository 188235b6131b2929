/*
 * Pairs the rows of the template with the known languages by index; a tap on a row sets that
 * language and then announces the change.
 */
#include "popups/settings/popup_languages.h"

#include "app/text/localization_controller.h"
#include "engine/runtime/localization.h"

namespace pipfort {
namespace {

void Choose(const Language& language) {
    // The language is set before the event, so that listeners already find the new one.
    LocalizationController::SetLanguage(language.name, language.code, true, false);
    EventController::Invoke<EventMessage::OnLanguageChanged>();
}

}  // namespace

PopupLanguages::PopupLanguages(Object& owner) : Component(owner) {
    for (const Ref<Object>& choice : Find("Languages").Children()) {
        togglesList.emplace_back(choice->GetOrAdd<Toggle>());
        namesList.emplace_back(choice->Find("NameText").GetOrAdd<Text>());
    }
}

void PopupLanguagesService::Fill(PopupLanguages& view, const Args& /*args*/) {
    for (std::size_t i = 0; i < view.togglesList.size(); ++i) {
        const Language& language = Localization::Languages().at(i);
        Toggle& toggle = *view.togglesList[i];
        view.namesList[i]->SetText(language.name);
        if (language.name == Localization::CurrentLanguage().name) toggle.SetOnSilently(true);
        // Captures a copy of the language, since the tap comes long after this loop.
        toggle.tapped.Subscribe([language] { Choose(language); });
    }
}

}  // namespace pipfort
