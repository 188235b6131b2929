// The value tree of MessagePack, which the service channel speaks. A PackValue is a handle: copies of an
// array, a map or a binary value share their content. Every failure is a DataError.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "data/bytes.h"
#include "data/value.h"

namespace pipfort {

class PackArray;
class PackMap;

enum class PackType { Null, Bool, SInt, UInt, Single, Double, String, Binary, Array, Map, Extension };

class PackValue : public ValueObject {
public:
    struct Pairs;
    using Elements = std::vector<PackValue>;
    // In the order of PackType, so the tag can never disagree with what is held.
    using Storage = std::variant<std::nullptr_t, bool, int64_t, uint64_t, float, double, std::string,
                                 SharedBytes, std::shared_ptr<Elements>, std::shared_ptr<Pairs>>;

    PackValue() = default;
    PackValue(int number);
    PackValue(const char* text);
    PackValue(std::string text);
    static PackValue Null() { return {}; }
    static PackValue Holding(Storage held);

    // Scalars, texts and bytes. Lists, records and objects are refused.
    static PackValue From(const pipfort::Value& plain);
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) static PackValue From(T number) { return Holding(uint64_t{number}); }
    template <typename T>
    static PackValue From(const std::vector<T>& elements);
    static PackValue From(Bytes bytes);

    PackType ValueType() const { return static_cast<PackType>(_held.index()); }
    bool IsNull() const { return ValueType() == PackType::Null; }
    const Storage& Held() const { return _held; }

    // The plain value. An integer becomes an int where it fits, else an int64_t, else a double; an array or
    // a map becomes an object that holds this PackValue.
    pipfort::Value Value() const;

    // T is one of the types of Value::To, uint64_t or Bytes. A Null value converts only to the text "".
    template <typename T>
    T To() const;
    template <typename T>
    std::vector<T> ToArray() const;

    // The same content, not a copy.
    PackArray AsArray() const;
    PackMap AsMap() const;

    // An array's element or a map's value; a missing one is an error.
    const PackValue& operator[](int index) const;
    const PackValue& operator[](const PackValue& key) const;
    void Set(int index, PackValue value);
    void Set(const PackValue& key, PackValue value);

    // By content, with signed and unsigned integers alike; binary values by identity.
    bool Equals(const PackValue& other) const;
    bool operator==(const PackValue& other) const { return Equals(other); }
    size_t GetHashCode() const;
    std::string ToString() const;

    // Bytes after the first value are ignored; the stream form steps past the value.
    static PackValue ParseFromBytes(ByteSpan bytes);
    static PackValue ParseFromStream(ByteSpan& stream);
    Bytes EncodeToBytes() const;

private:
    const Elements& ElementsToConvert() const;

    Storage _held;
};

template <typename T>
PackValue PackValue::From(const std::vector<T>& elements) {
    if constexpr (std::same_as<T, PackValue>) {
        return Holding(std::make_shared<Elements>(elements));
    } else {
        auto converted = std::make_shared<Elements>();
        for (const T& element : elements) converted->push_back(From(element));
        return Holding(std::move(converted));
    }
}

template <typename T>
std::vector<T> PackValue::ToArray() const {
    std::vector<T> converted;
    for (const PackValue& element : ElementsToConvert()) converted.push_back(element.To<T>());
    return converted;
}

}  // namespace pipfort
