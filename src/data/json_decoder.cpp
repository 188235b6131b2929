#include "data/json_decoder.h"

#include "data/data_error.h"
#include "data/expando_object.h"

namespace pipfort {

using enum JSONTokenType;

JSONDecoder::JSONDecoder(std::string_view text, bool strict) : _strict(strict), _tokenizer(text, strict) {
    nextToken();
    _value = parseValue(0);
    if (_strict && _tokenizer.getNextToken()) {
        _tokenizer.parseError("Unexpected characters left in input stream!");
    }
}

void JSONDecoder::nextToken() {
    std::optional<JSONToken> token = _tokenizer.getNextToken();
    if (!token) _tokenizer.parseError("Unexpected end of input");
    _token = std::move(*token);
}

void JSONDecoder::failOnToken(std::string_view message) const {
    _tokenizer.parseError(std::string(message) + _token.value.ToString());
}

Value JSONDecoder::parseValue(int depth) {
    switch (_token.type) {
        case LeftBrace:
        case LeftBracket:
            if (depth >= kMaxNestingDepth) _tokenizer.parseError("Nesting is too deep");
            return _token.type == LeftBrace ? Value(parseObject(depth + 1)) : Value(parseArray(depth + 1));
        case NaN:
            if (_strict) break;
            [[fallthrough]];
        case String:
        case Number:
        case True:
        case False:
        case Null: return std::move(_token.value);
        default: break;
    }
    failOnToken("Unexpected ");
}

// Steps past the opening token, and onto the closing one if the container has no elements.
bool JSONDecoder::opensEmpty(JSONTokenType closing, std::string_view leadingCommaError) {
    nextToken();
    if (!_strict && _token.type == Comma) {
        nextToken();
        if (_token.type != closing) failOnToken(leadingCommaError);
    }
    return _token.type == closing;
}

// Steps from the end of an element onto the start of the next one, or onto the closing token.
bool JSONDecoder::continues(JSONTokenType closing, std::string_view separatorError) {
    nextToken();
    if (_token.type == closing) return false;
    if (_token.type != Comma) failOnToken(separatorError);
    nextToken();
    return _strict || _token.type != closing;
}

List JSONDecoder::parseArray(int depth) {
    List list = MakeList();
    if (opensEmpty(RightBracket, "Leading commas are not supported. Expecting ']' but found ")) return list;
    do {
        list->push_back(parseValue(depth));
    } while (continues(RightBracket, "Expecting ] or , but found "));
    return list;
}

Record JSONDecoder::parseObject(int depth) {
    Record record = MakeRecord();
    if (opensEmpty(RightBrace, "Leading commas are not supported.  Expecting '}' but found ")) return record;
    do {
        if (_token.type != String) failOnToken("Expecting string but found ");
        const std::string key = _token.value.ToString();
        nextToken();
        if (_token.type != Colon) failOnToken("Expecting : but found ");
        nextToken();
        record->Set(key, parseValue(depth));
    } while (continues(RightBrace, "Expecting } or , but found "));
    return record;
}

}  // namespace pipfort
