// Writes a value in the Haxe serialization format, the text that the auth, game and room sockets carry.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/value.h"

namespace pipfort {

class HaxeSerializer {
public:
    // Throws DataError for a ValueObject, which has no encoding.
    static std::string Run(const Value& value);

private:
    void Serialize(const Value& value);
    void SerializeString(const std::string& text);
    void SerializeRecord(const ExpandoObject& record);
    void SerializeList(const std::vector<Value>& list);
    void SerializeCounted(char token, std::string_view content);
    template <std::floating_point T>
    void SerializeFloat(T number);

    std::string _output;
    std::unordered_map<std::string, size_t> _stringIndices;
};

}  // namespace pipfort
