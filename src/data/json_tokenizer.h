// Cuts JSON text into tokens for JSONDecoder. Comments are skipped in both modes. It works on UTF-16 code
// units, which is what \u escapes and the positions in its errors count.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/value.h"

namespace pipfort {

// Spelt in PascalCase because NULL and NAN are macros.
enum class JSONTokenType {
    Unknown,
    Comma,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Colon,
    True,
    False,
    Null,
    String,
    Number,
    NaN,
};

struct JSONToken {
    JSONTokenType type = JSONTokenType::Unknown;
    Value value;
};

class JSONTokenizer {
public:
    JSONTokenizer(std::string_view text, bool strict);

    // Nothing at the end of the input.
    std::optional<JSONToken> getNextToken();

    // Throws JSONParseError.
    [[noreturn]] void parseError(std::string_view message) const;

private:
    void nextChar();
    void skipIgnored();
    void skipComment();
    JSONToken readPunctuation(JSONTokenType type);
    std::string readUnits(int count);
    void readKeyword(std::string_view keyword);
    JSONToken readNaN();
    JSONToken readString();
    void readEscape(std::u16string& text);
    JSONToken readNumber();
    int readHexadecimal();
    void readDigits(std::string& literal, std::string_view errorWhenNone);
    bool takeAnyOf(std::u16string_view units, std::string& literal);
    Value typeNumber(const std::string& literal) const;
    std::string currentText() const;

    std::u16string _jsonString;
    size_t _loc = 0;   // The next unread unit.
    char16_t _ch = 0;  // 0 at the end of the input.
    bool _strict;
};

}  // namespace pipfort
