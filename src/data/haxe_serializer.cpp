#include "data/haxe_serializer.h"

#include <cmath>

#include "data/base64.h"
#include "data/data_error.h"
#include "data/expando_object.h"
#include "data/number_text.h"
#include "data/overloaded.h"
#include "data/percent_encoding.h"

namespace pipfort {

std::string HaxeSerializer::Run(const Value& value) {
    HaxeSerializer serializer;
    serializer.Serialize(value);
    return std::move(serializer._output);
}

void HaxeSerializer::Serialize(const Value& value) {
    std::visit(
        Overloaded{
            [&](std::nullptr_t) { _output += 'n'; },
            [&](const std::string& text) { SerializeString(text); },
            [&](char16_t) { SerializeString(value.ToString()); },
            [&](const Record& record) { SerializeRecord(*record); },
            [&](const SharedBytes& bytes) { SerializeCounted('s', EncodeBase64(*bytes)); },
            [&](const List& list) { SerializeList(*list); },
            [&](bool flag) { _output += flag ? 't' : 'f'; },
            [&](int number) { _output += number == 0 ? "z" : 'i' + std::to_string(number); },
            [&](int64_t number) { _output += 'i' + std::to_string(number); },
            [&](std::floating_point auto number) { SerializeFloat(number); },
            [](const std::shared_ptr<ValueObject>&) { throw DataError("An object has no Haxe encoding"); },
        },
        value.Held());
}

void HaxeSerializer::SerializeString(const std::string& text) {
    const auto [entry, isNew] = _stringIndices.try_emplace(text, _stringIndices.size());
    if (isNew) {
        SerializeCounted('y', PercentEncode(text));
    } else {
        _output += 'R' + std::to_string(entry->second);
    }
}

void HaxeSerializer::SerializeRecord(const ExpandoObject& record) {
    _output += 'o';
    for (const auto& [key, value] : record) {
        SerializeString(key);
        Serialize(value);
    }
    _output += 'g';
}

void HaxeSerializer::SerializeList(const std::vector<Value>& list) {
    _output += 'a';
    for (const Value& element : list) Serialize(element);
    _output += 'h';
}

void HaxeSerializer::SerializeCounted(char token, std::string_view content) {
    _output.append(1, token).append(std::to_string(content.size())).append(":").append(content);
}

// As many digits as it takes to read back the same number, as a float or as a double.
template <std::floating_point T>
void HaxeSerializer::SerializeFloat(T number) {
    if (std::isnan(number)) {
        _output += 'k';
    } else if (std::isinf(number)) {
        _output += number < 0 ? 'm' : 'p';
    } else {
        _output += 'd' + ShortestForm(number);
    }
}

}  // namespace pipfort
