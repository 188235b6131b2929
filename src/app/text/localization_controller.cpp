/*
 * Fetches translations from the engine and turns their escape sequences into characters, with a
 * fallback at both steps. Format builds on GetString, so a missing key reaches it as the text
 * "null".
 */
#include "app/text/localization_controller.h"

#include "engine/runtime/localization.h"

namespace pipfort {

std::string LocalizationController::GetString(const std::string& key) {
    const std::string translation = Localization::Translate(key);
    if (translation.empty()) return "null";
    // A text that Unescape cannot handle is shown as it was stored.
    return Unescape(translation).value_or(translation);
}

void LocalizationController::SetLanguage(const std::string& languageName, const std::string& languageCode,
                                         bool rememberLanguage, bool force) {
    Localization::SetLanguage(languageName, languageCode, rememberLanguage, force);
}

}  // namespace pipfort
