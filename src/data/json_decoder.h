// Builds a dynamic value from JSON text. The lenient mode also accepts trailing commas, NaN, hexadecimal
// integers and anything after the top value.
#pragma once

#include <string_view>

#include "data/json_tokenizer.h"
#include "data/value.h"

namespace pipfort {

class JSONDecoder {
public:
    // Parses the whole text. Throws JSONParseError.
    JSONDecoder(std::string_view text, bool strict);

    const Value& getValue() const { return _value; }

private:
    void nextToken();
    Value parseValue(int depth);
    List parseArray(int depth);
    Record parseObject(int depth);
    bool opensEmpty(JSONTokenType closing, std::string_view leadingCommaError);
    bool continues(JSONTokenType closing, std::string_view separatorError);
    [[noreturn]] void failOnToken(std::string_view message) const;

    bool _strict;
    JSONTokenizer _tokenizer;
    JSONToken _token;
    Value _value;
};

}  // namespace pipfort
