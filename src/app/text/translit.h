// Writes Russian names in Latin letters for players who do not read Cyrillic.
#pragma once

#include <string>

namespace pipfort {

class Translit {
public:
    // Unchanged when the stored locale is "ru".
    static std::string Transliterate(const std::string& str);
};

}  // namespace pipfort
