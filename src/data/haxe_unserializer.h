// Reads one value in the Haxe serialization format. References and runs of nulls let a short text stand for a
// huge value, so the reader counts what it produces and gives up beyond fixed limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/value.h"

namespace pipfort {

class HaxeUnserializer {
public:
    // A reference counts as everything in the value that it names. At the bound a value of empty objects
    // takes about 70 MB; the largest that a server really sends holds a few thousand.
    static constexpr size_t kMaxValues = 400'000;
    static constexpr size_t kMaxTextBytes = 64 * 1024 * 1024;

    // Whatever follows the first value is ignored. Throws DataError.
    static Value Run(std::string_view text);

private:
    struct Cost {
        size_t values = 0;
        size_t textBytes = 0;
    };
    struct CachedObject {
        Value value;  // Null until the object has been read to its end.
        Cost cost;
        int height = 0;
    };

    explicit HaxeUnserializer(std::string_view text) : _text(text) {}

    Value Unserialize();
    Value ReadCached(Value (HaxeUnserializer::*read)());
    Value UnserializeObject();
    Value ReadList();
    Value ReadStringMap();
    Value ReadIntMap();
    Value ReadBytes();
    Value ReadDate();
    Value ReadReference();
    Value ReadString();
    Value ReadStringReference();
    Value ReadFloat();
    std::string ReadKey();
    std::string_view ReadCounted(const char* error);
    int ReadDigits();

    char Peek() const;
    bool Accept(char token);
    void Spend(Cost cost);
    void Reach(int depth);

    std::string_view _text;
    size_t _position = 0;
    std::vector<CachedObject> _objectCache;
    std::vector<std::string> _stringCache;
    Cost _spent;
    int _depth = 0;
    int _deepest = 0;  // The greatest depth reached inside the object being read.
};

}  // namespace pipfort
