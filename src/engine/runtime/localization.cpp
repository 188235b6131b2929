/*
 * Keeps the current language and looks up its texts. RestoreLanguage picks the remembered
 * language, or else the environment's, and SetLanguage tells listeners through Changed. The tables
 * are read from the assets at the first lookup and then stay in memory.
 */
#include "engine/runtime/localization.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/runtime/preferences.h"

namespace pipfort {
namespace {

constexpr const char* kRememberedLanguage = "Localization.Language";

using Table = std::map<std::string, std::string>;

std::size_t current = 0;

// Every file in the folder is {"KEY": {"en": "...", "ru": "..."}}.
std::map<std::string, Table> LoadTables() {
    std::map<std::string, Table> tables;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("texts"))) {
        // With exceptions off, an unreadable file or broken JSON gives a value that is no object,
        // which the next line turns into an error naming the file.
        const auto texts = nlohmann::json::parse(ReadFile(file.path()).value_or(""), nullptr, false);
        if (!texts.is_object()) throw std::runtime_error("cannot read the texts in " + file.path().string());
        for (const auto& [key, translations] : texts.items()) {
            // Turned round to be by language first: {"OK": {"en": "Yes"}} is stored as
            // tables["en"]["OK"].
            for (const auto& [code, text] : translations.items()) tables[code][key] = text.get<std::string>();
        }
    }
    return tables;
}

// Gives Languages().size() when nothing matches.
std::size_t IndexOf(const std::string& value, std::string Language::*field) {
    const auto& languages = Localization::Languages();
    return std::ranges::find(languages, value, field) - languages.begin();
}

// The first variable that is not empty decides: "ru_RU.UTF-8" gives "ru".
std::string UsersLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return std::string(value).substr(0, 2);
    }
    return {};
}

}  // namespace

const std::vector<Language>& Localization::Languages() {
    static const std::vector<Language> languages{{"English", "en"}, {"Русский", "ru"}};
    return languages;
}

const Language& Localization::CurrentLanguage() {
    return Languages()[current];
}

// The code is tried before the name; when neither is known, nothing changes.
void Localization::SetLanguage(const std::string& name, const std::string& code, bool remember, bool force) {
    std::size_t index = IndexOf(code, &Language::code);
    if (index == Languages().size()) index = IndexOf(name, &Language::name);
    if (index == Languages().size()) return;

    if (remember) Preferences::SetString(kRememberedLanguage, Languages()[index].code);
    // The index changes before the event is raised, so listeners already get the new texts.
    if (std::exchange(current, index) != index || force) Changed().Raise();
}

Event<>& Localization::Changed() {
    static Event<> event;
    return event;
}

// An unknown key gives an empty string.
std::string Localization::Translate(const std::string& key) {
    const auto found = Texts().find(key);
    return found != Texts().end() ? found->second : std::string();
}

const Table& Localization::Texts() {
    static auto tables = LoadTables();
    return tables[CurrentLanguage().code];
}

void Localization::RestoreLanguage() {
    const std::string code = Preferences::GetString(kRememberedLanguage, UsersLanguageCode());
    // The first language's name is the fallback: "de" matches no code, so English is chosen.
    // Nothing is remembered, so the environment keeps deciding until a language is stored.
    SetLanguage(Languages().front().name, code, false, false);
}

}  // namespace pipfort
