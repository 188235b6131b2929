// What travels between the members of a room: a value that keeps its exact type, and reads that check it.
// Whatever a peer sent may be anything, so no read converts and none throws.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace pipfort::relay {

class Value;
using Array = std::vector<Value>;
using Bytes = std::vector<std::uint8_t>;

class Value {
public:
    // The position of a type in this list is its tag on the wire.
    using Storage = std::variant<std::monostate, bool, std::uint8_t, std::int32_t, float, double, std::string,
                                 Bytes, Array>;

    Value() = default;
    Value(bool value) : _storage(value) {}
    Value(std::uint8_t value) : _storage(value) {}
    Value(std::int32_t value) : _storage(value) {}
    Value(float value) : _storage(value) {}
    Value(double value) : _storage(value) {}
    Value(const char* value) : _storage(std::string(value)) {}
    Value(std::string value) : _storage(std::move(value)) {}
    Value(Bytes value) : _storage(std::move(value)) {}
    Value(Array value) : _storage(std::move(value)) {}
    // An enumeration travels as its number.
    template <typename Enum>
    requires std::is_enum_v<Enum> Value(Enum value) : _storage(static_cast<std::int32_t>(value)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(_storage); }

    // The value itself when it is a T, without a copy.
    template <typename T>
    const T* Get() const {
        return std::get_if<T>(&_storage);
    }

    // A copy of the value when it is a T. An infinity or a NaN reads as nothing. The number behind an
    // enumeration is not compared with its enumerators: that is left to whoever knows them.
    template <typename T>
    std::optional<T> As() const {
        if constexpr (std::is_enum_v<T>) {
            const auto* number = Get<std::int32_t>();
            if (!number) return std::nullopt;
            return static_cast<T>(*number);
        } else {
            const T* value = Get<T>();
            if (!value) return std::nullopt;
            if constexpr (std::is_floating_point_v<T>) {
                if (!std::isfinite(*value)) return std::nullopt;
            }
            return *value;
        }
    }

    const Storage& Raw() const { return _storage; }
    Storage& Raw() { return _storage; }

    bool operator==(const Value&) const = default;

private:
    Storage _storage;
};

using Properties = std::map<std::string, Value, std::less<>>;

// The property under `key` when there is one and it is a T.
template <typename T>
std::optional<T> Find(const Properties& properties, std::string_view key) {
    const auto found = properties.find(key);
    return found == properties.end() ? std::nullopt : found->second.template As<T>();
}

void Merge(Properties& properties, const Properties& changes);

// The leading elements of an array when they have exactly these types; further elements are not looked at.
//     if (const auto hit = Unpack<int, float, bool>(payload)) { const auto [id, seconds, side] = *hit; ... }
template <typename... Ts>
std::optional<std::tuple<Ts...>> Unpack(const Array& array) {
    if (array.size() < sizeof...(Ts)) return std::nullopt;
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->std::optional<std::tuple<Ts...>> {
        [[maybe_unused]] std::tuple<std::optional<Ts>...> read{array[Index].template As<Ts>()...};
        if (!(std::get<Index>(read) && ...)) return std::nullopt;
        return std::tuple<Ts...>{std::move(*std::get<Index>(read))...};
    }
    (std::index_sequence_for<Ts...>{});
}

template <typename... Ts>
std::optional<std::tuple<Ts...>> Unpack(const Value& value) {
    const Array* array = value.Get<Array>();
    return array ? Unpack<Ts...>(*array) : std::nullopt;
}

}  // namespace pipfort::relay
