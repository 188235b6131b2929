#include "data/pack_value.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "data/data_error.h"
#include "data/number_text.h"
#include "data/overloaded.h"
#include "data/pack_array.h"
#include "data/pack_map.h"
#include "data/pack_reader.h"
#include "data/pack_writer.h"

namespace pipfort {
namespace {

std::string_view NameOf(PackType type) {
    constexpr std::string_view kNames[] = {"Null",   "Bool",   "SInt",  "UInt", "Single",   "Double",
                                           "String", "Binary", "Array", "Map",  "Extension"};
    return kNames[static_cast<int>(type)];
}

[[noreturn]] void RefuseType(std::string_view name) {
    throw DataError(fmt::format("Tried to create PackValue object from unsupported type: {}", name));
}

[[noreturn]] void RefuseConversion(PackType type) {
    throw DataError(fmt::format("This {} value does not convert to the type asked for.", NameOf(type)));
}

template <typename T>
concept PackInteger = std::same_as<T, int64_t> || std::same_as<T, uint64_t>;

bool MapsEqual(const PackMap& first, const PackMap& second) {
    return first.Count() == second.Count() && std::ranges::all_of(first, [&](const PackMap::Pair& pair) {
               const PackValue* other = second.Find(pair.first);
               return other && *other == pair.second;
           });
}

// The standard hash of an integer is the integer, which would make [1, 2] and [2, 1] collide.
size_t Mix(size_t first, size_t second) {
    const size_t words[] = {first, second};
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(words), sizeof(words)});
}

}  // namespace

PackValue::PackValue(int number) : _held(int64_t{number}) {}
PackValue::PackValue(const char* text) : PackValue(From(text)) {}
PackValue::PackValue(std::string text) : _held(std::move(text)) {}

PackValue PackValue::Holding(Storage held) {
    PackValue value;
    value._held = std::move(held);
    return value;
}

PackValue PackValue::From(const pipfort::Value& plain) {
    return std::visit(Overloaded{
                          [](int number) { return PackValue(number); },
                          [](char16_t character) { return Holding(uint64_t{character}); },
                          [](const List&) -> PackValue { RefuseType("List"); },
                          [](const Record&) -> PackValue { RefuseType("ExpandoObject"); },
                          [](const std::shared_ptr<ValueObject>&) -> PackValue { RefuseType("ValueObject"); },
                          [](const auto& same) { return Holding(same); },
                      },
                      plain.Held());
}

PackValue PackValue::From(Bytes bytes) {
    return Holding(std::make_shared<Bytes>(std::move(bytes)));
}

Value PackValue::Value() const {
    using Plain = pipfort::Value;
    return std::visit(
        Overloaded{
            [](const PackInteger auto& number) -> Plain {
                if (!std::in_range<int64_t>(number)) return static_cast<double>(number);
                return NarrowestInteger(static_cast<int64_t>(number));
            },
            [&](const std::shared_ptr<Elements>&) -> Plain { return std::make_shared<PackValue>(*this); },
            [&](const std::shared_ptr<Pairs>&) -> Plain { return std::make_shared<PackValue>(*this); },
            [](const auto& same) -> Plain { return same; },
        },
        _held);
}

template <typename T>
T PackValue::To() const {
    std::optional<T> converted;
    if constexpr (std::same_as<T, Bytes>) {
        if (const auto* bytes = std::get_if<SharedBytes>(&_held)) converted = **bytes;
    } else if constexpr (std::same_as<T, std::string>) {
        if (ValueType() <= PackType::String) converted = IsNull() ? "" : ToString();
    } else if constexpr (std::same_as<T, uint64_t>) {
        if (const auto* number = std::get_if<uint64_t>(&_held)) return *number;
        if (const auto number = Value().To<int64_t>(); number && *number >= 0) converted = *number;
    } else {
        converted = Value().To<T>();
    }
    if (!converted) RefuseConversion(ValueType());
    return std::move(*converted);
}

template bool PackValue::To() const;
template int PackValue::To() const;
template int64_t PackValue::To() const;
template uint64_t PackValue::To() const;
template float PackValue::To() const;
template double PackValue::To() const;
template std::string PackValue::To() const;
template Bytes PackValue::To() const;

const PackValue::Elements& PackValue::ElementsToConvert() const {
    if (const auto* elements = std::get_if<std::shared_ptr<Elements>>(&_held)) return **elements;
    throw DataError(fmt::format("Cannot conver PackValue type {} into type vector (it is not an array).",
                                NameOf(ValueType())));
}

PackArray PackValue::AsArray() const {
    if (const auto* elements = std::get_if<std::shared_ptr<Elements>>(&_held)) return PackArray(*elements);
    throw DataError("Array indexor not supported in this context.");
}

PackMap PackValue::AsMap() const {
    if (const auto* pairs = std::get_if<std::shared_ptr<Pairs>>(&_held)) return PackMap(*pairs);
    throw DataError("Map indexor not supported in this context.");
}

const PackValue& PackValue::operator[](int index) const {
    return ValueType() == PackType::Map ? (*this)[PackValue(index)] : AsArray().At(index);
}

const PackValue& PackValue::operator[](const PackValue& key) const {
    const PackValue* value = AsMap().Find(key);
    if (!value) throw DataError(fmt::format("The map has no key {}.", key.ToString()));
    return *value;
}

void PackValue::Set(int index, PackValue value) {
    if (ValueType() == PackType::Map) {
        Set(PackValue(index), std::move(value));
    } else {
        AsArray().At(index) = std::move(value);
    }
}

void PackValue::Set(const PackValue& key, PackValue value) {
    AsMap().Store(key, std::move(value));
}

bool PackValue::Equals(const PackValue& other) const {
    return std::visit(
        [&]<typename A, typename B>(const A& first, const B& second) {
            if constexpr (PackInteger<A> && PackInteger<B>) {
                return std::cmp_equal(first, second);
            } else if constexpr (!std::same_as<A, B>) {
                return false;
            } else if constexpr (std::floating_point<A>) {
                return first == second || (std::isnan(first) && std::isnan(second));
            } else if constexpr (std::same_as<A, std::shared_ptr<Elements>>) {
                return *first == *second;
            } else if constexpr (std::same_as<A, std::shared_ptr<Pairs>>) {
                return MapsEqual(AsMap(), other.AsMap());
            } else {
                return first == second;
            }
        },
        _held, other._held);
}

size_t PackValue::GetHashCode() const {
    return std::visit(Overloaded{
                          [](const PackInteger auto& number) { return Mix(static_cast<size_t>(number), 0); },
                          [](const std::floating_point auto& number) {
                              return std::isnan(number) ? 0 : std::hash<double>()(number);
                          },
                          [](const std::shared_ptr<Elements>& elements) {
                              size_t hash = elements->size();
                              for (const PackValue& element : *elements)
                                  hash = Mix(hash, element.GetHashCode());
                              return hash;
                          },
                          [&](const std::shared_ptr<Pairs>&) {
                              size_t hash = 0;  // A sum, because the order of the pairs does not count.
                              for (const auto& [key, value] : AsMap())
                                  hash += Mix(key.GetHashCode(), value.GetHashCode());
                              return hash;
                          },
                          []<typename T>(const T& other) { return std::hash<T>()(other); },
                      },
                      _held);
}

std::string PackValue::ToString() const {
    std::vector<std::string> items;
    switch (ValueType()) {
        case PackType::Null: return "null";
        case PackType::UInt: return std::to_string(std::get<uint64_t>(_held));
        case PackType::Binary: return "Bytes";
        case PackType::Array:
            for (const PackValue& element : AsArray()) items.push_back(element.ToString());
            break;
        case PackType::Map:
            for (const auto& [key, value] : AsMap()) items.push_back(key.ToString() + ':' + value.ToString());
            break;
        default: return Value().ToString();
    }
    return fmt::to_string(fmt::join(items, ","));
}

PackValue PackValue::ParseFromBytes(ByteSpan bytes) {
    return ParseFromStream(bytes);
}

PackValue PackValue::ParseFromStream(ByteSpan& stream) {
    return msgpack::Reader::ParseFromStream(stream);
}

Bytes PackValue::EncodeToBytes() const {
    Bytes bytes;
    msgpack::Writer::EncodeToStream(bytes, *this);
    return bytes;
}

}  // namespace pipfort
