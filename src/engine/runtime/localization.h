// The translations in assets/texts and the current language. The game asks through LocalizationController.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/event.h"

namespace pipfort {

struct Language {
    std::string name;  // In the language itself.
    std::string code;  // "ru"
};

class Localization {
public:
    static const std::vector<Language>& Languages();
    static const Language& CurrentLanguage();
    // The language is found by its code, or else by its name; an unknown one changes nothing.
    static void SetLanguage(const std::string& name, const std::string& code, bool remember, bool force);
    static Event<>& Changed();

    // Empty when the key has no translation.
    static std::string Translate(const std::string& key);
    // Every text of the current language.
    static const std::map<std::string, std::string>& Texts();

    // For the engine: the remembered language, else the user's, else English.
    static void RestoreLanguage();
};

}  // namespace pipfort
