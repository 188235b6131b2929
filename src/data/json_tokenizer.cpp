#include "data/json_tokenizer.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "data/data_error.h"
#include "data/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace pipfort {
namespace {

constexpr int kUnicodeEscapeDigits = 4;
constexpr int kMaxHexadecimalDigits = 8;

}  // namespace

JSONTokenizer::JSONTokenizer(std::string_view text, bool strict)
    : _jsonString(ToUtf16(text)), _strict(strict) {
    nextChar();
}

void JSONTokenizer::parseError(std::string_view message) const {
    throw JSONParseError(fmt::format("ExpandoObjectJSONParserError : {} at position: {} near \"{}\"", message,
                                     _loc, ToUtf8(_jsonString)),
                         _loc);
}

void JSONTokenizer::nextChar() {
    _ch = _loc < _jsonString.size() ? _jsonString[_loc++] : u'\0';
}

// Empty at the end of the input, since a zero would cut an error message short.
std::string JSONTokenizer::currentText() const {
    return _ch == 0 ? std::string() : ToUtf8(std::u16string_view(&_ch, 1));
}

void JSONTokenizer::skipIgnored() {
    while (true) {
        while (_ch == ' ' || _ch == '\t' || _ch == '\n' || _ch == '\r') nextChar();
        if (_ch != '/') return;
        skipComment();
    }
}

void JSONTokenizer::skipComment() {
    nextChar();
    if (_ch == '/') {
        while (_ch != '\n' && _ch != 0) nextChar();
    } else if (_ch == '*') {
        nextChar();
        for (char16_t previous = 0; previous != '*' || _ch != '/'; nextChar()) {
            if (_ch == 0) parseError("Multi-line comment not closed");
            previous = _ch;
        }
        nextChar();
    } else {
        parseError(fmt::format("Unexpected \"{}\" encountered (expecting '/' or '*' )", currentText()));
    }
}

std::optional<JSONToken> JSONTokenizer::getNextToken() {
    using enum JSONTokenType;
    skipIgnored();
    switch (_ch) {
        case 0: return std::nullopt;
        case '{': return readPunctuation(LeftBrace);
        case '}': return readPunctuation(RightBrace);
        case '[': return readPunctuation(LeftBracket);
        case ']': return readPunctuation(RightBracket);
        case ',': return readPunctuation(Comma);
        case ':': return readPunctuation(Colon);
        case 't': readKeyword("true"); return JSONToken{True, true};
        case 'f': readKeyword("false"); return JSONToken{False, false};
        case 'n': readKeyword("null"); return JSONToken{Null, nullptr};
        case 'N': return readNaN();
        case '"': return readString();
        default:
            if (_ch == '-' || IsDecimalDigit(_ch)) return readNumber();
            parseError(fmt::format("Unexpected {} encountered", currentText()));
    }
}

JSONToken JSONTokenizer::readPunctuation(JSONTokenType type) {
    JSONToken token{type, _ch};
    nextChar();
    return token;
}

// Stops on the last of the units, which is where an error about them points.
std::string JSONTokenizer::readUnits(int count) {
    std::string units = currentText();
    for (int i = 1; i < count; ++i) {
        nextChar();
        units += currentText();
    }
    return units;
}

void JSONTokenizer::readKeyword(std::string_view keyword) {
    const std::string found = readUnits(static_cast<int>(keyword.size()));
    if (found != keyword) parseError(fmt::format("Expecting '{}' but found {}", keyword, found));
    nextChar();
}

JSONToken JSONTokenizer::readNaN() {
    const std::string found = readUnits(3);
    if (found != "NaN" && found != "NAN") parseError("Expecting 'nan' but found " + found);
    nextChar();
    return {JSONTokenType::NaN, std::nanf("")};
}

JSONToken JSONTokenizer::readString() {
    std::u16string text;
    for (nextChar(); _ch != '"'; nextChar()) {
        if (_ch == '\\') {
            readEscape(text);
        } else {
            text += _ch;
        }
        if (_ch == 0) parseError("Unterminated string literal");
    }
    nextChar();
    return {JSONTokenType::String, ToUtf8(text)};
}

void JSONTokenizer::readEscape(std::u16string& text) {
    nextChar();
    switch (_ch) {
        case '"':
        case '/':
        case '\\': text += _ch; break;
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case 'u': {
            int unit = 0;
            for (int i = 0; i < kUnicodeEscapeDigits; ++i) {
                nextChar();
                const std::optional<int> digit = HexDigitValue(_ch);
                if (!digit) parseError(" Excepted a hex digit, but found: " + currentText());
                unit = unit * 16 + *digit;
            }
            text += static_cast<char16_t>(unit);
            break;
        }
        default: text += {u'\\', _ch};
    }
}

bool JSONTokenizer::takeAnyOf(std::u16string_view units, std::string& literal) {
    if (units.find(_ch) == std::u16string_view::npos) return false;
    literal += static_cast<char>(_ch);
    nextChar();
    return true;
}

void JSONTokenizer::readDigits(std::string& literal, std::string_view errorWhenNone) {
    if (!IsDecimalDigit(_ch)) parseError(errorWhenNone);
    for (; IsDecimalDigit(_ch); nextChar()) literal += static_cast<char>(_ch);
}

JSONToken JSONTokenizer::readNumber() {
    std::string literal;
    const bool negative = takeAnyOf(u"-", literal);
    if (!takeAnyOf(u"0", literal)) {
        readDigits(literal, "Expecting a digit");
    } else if (IsDecimalDigit(_ch)) {
        parseError("A digit cannot immediately follow 0");
    } else if (!_strict && _ch == 'x') {
        const int64_t number = readHexadecimal();
        literal = std::to_string(negative ? -number : number);
    }
    if (takeAnyOf(u".", literal)) readDigits(literal, "Expecting a digit");
    if (takeAnyOf(u"eE", literal)) {
        takeAnyOf(u"+-", literal);
        readDigits(literal, "Scientific notation number needs exponent value");
    }
    return {JSONTokenType::Number, typeNumber(literal)};
}

int JSONTokenizer::readHexadecimal() {
    uint32_t bits = 0;
    int count = 0;
    for (nextChar(); const std::optional<int> digit = HexDigitValue(_ch); nextChar()) {
        if (++count > kMaxHexadecimalDigits) parseError("Number in hex format does not fit in 32 bits");
        bits = bits * 16 + *digit;
    }
    if (count == 0) parseError("Number in hex format require at least one hex digit after \"0x\"");
    return static_cast<int>(bits);
}

Value JSONTokenizer::typeNumber(const std::string& literal) const {
    if (const std::optional<int64_t> integer = ParseInt64(literal)) return NarrowestInteger(*integer);
    const float number = ReadDecimal<float>(literal).value();
    if (std::isinf(number)) parseError(fmt::format("Number {} is not valid!", GeneralForm(number)));
    return number;
}

}  // namespace pipfort
