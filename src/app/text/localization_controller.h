// The game's one door to the translations.
#pragma once

#include <string>

#include "engine/base/text.h"

namespace pipfort {

class LocalizationController {
public:
    // "null" when the key has no translation.
    static std::string GetString(const std::string& key);
    // The translation with its "{0}", "{1}", ... filled in.
    template <class... Args>
    static std::string Format(const std::string& key, const Args&... arguments) {
        return FormatText(GetString(key), arguments...);
    }

    static void SetLanguage(const std::string& languageName, const std::string& languageCode,
                            bool rememberLanguage, bool force);
};

}  // namespace pipfort
