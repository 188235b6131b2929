/*
 * Replaces Cyrillic letters one UTF-16 unit at a time with one to four Latin letters, or none, and
 * copies everything else. Capitals are restored afterwards, because the table holds small letters.
 */
#include "app/text/translit.h"

#include <array>
#include <optional>

#include "app/prefs.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

// For the letters а to я, in the order of their code points.
constexpr std::array<std::u16string_view, 32> kLatin = {
    u"a", u"b", u"v", u"g", u"d", u"e",  u"zh", u"z",  u"i",  u"y",    u"k", u"l", u"m", u"n", u"o",  u"p",
    u"r", u"s", u"t", u"u", u"f", u"kh", u"ts", u"ch", u"sh", u"shch", u"'", u"y", u"",  u"e", u"yu", u"ya"};

// Null means "not a Russian letter, copy it"; an empty view means "drop it", as for the soft sign.
std::optional<std::u16string_view> LatinForm(char16_t small) {
    // Its code point lies outside the run from а to я, so the table has no place for it.
    if (small == u'ё') return u"e";
    if (small < u'а' || small > u'я') return std::nullopt;
    return kLatin[small - u'а'];
}

// Digits, spaces and signs have no lower case and count as not capital: "Ж 1" gives "Zh 1".
bool IsCapital(char16_t unit) {
    return ToLower(unit) != unit;
}

}  // namespace

std::string Translit::Transliterate(const std::string& str) {
    if (Preferences::GetString(Prefs::LOCALE) == "ru") return str;

    const std::u16string source = ToUtf16(str);
    std::u16string result;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto latin = LatinForm(ToLower(source[i]));
        if (!latin) {
            result += source[i];
            continue;
        }
        // "Zhora" but "ZHORA": the letters after the first take the case of what follows.
        const bool allCapitals = i + 1 == source.size() || IsCapital(source[i + 1]);
        for (std::size_t k = 0; k < latin->size(); ++k) {
            const char16_t letter = (*latin)[k];
            // The apostrophe must be left out: the shift below would turn its code 39 into 39 - 97
            // + 65 = 7, a control character.
            const bool capital = IsCapital(source[i]) && (k == 0 || allCapitals) && letter != u'\'';
            result += capital ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
        }
    }
    return ToUtf8(result);
}

}  // namespace pipfort
