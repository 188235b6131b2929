// The three ways in which a dynamic value becomes a typed field: lenient, converted and exact. For the source
// files of this folder.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "api/malformed_message.h"
#include "data/expando_object.h"
#include "data/i_expando_object_convertable.h"

namespace pipfort {

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
concept ReadsItself = std::derived_from<T, IExpandoObjectConvertable>;

// The value must be of T's own kind; null will do only where T can stand for it. `key` names it in the error.
template <class T>
T ReadExact(const Value& value, std::string_view key) {
    if constexpr (std::same_as<T, Value>) {
        return value;
    } else if constexpr (ReadsItself<T>) {
        return T(ReadExact<Record>(value, key));
    } else if constexpr (std::same_as<T, std::optional<std::string>>) {
        return value.IsNull() ? T() : ReadExact<std::string>(value, key);
    } else {
        if (const T* held = value.If<T>()) return *held;
        if (value.IsNull() && (std::same_as<T, Record> || std::same_as<T, List>)) return T();
        throw MalformedMessage(key);
    }
}

// What is missing or does not convert reads as zero or empty. Only the elements of a list, and a raw list
// itself, must be exact.
template <class T>
T ReadLenient(const Value& value, std::string_view key) {
    if constexpr (std::same_as<T, Value> || std::same_as<T, List>) {
        return ReadExact<T>(value, key);
    } else if constexpr (std::same_as<T, std::string>) {
        return value.ToString();
    } else if constexpr (ReadsItself<T>) {
        return T(value.AsRecord());
    } else if constexpr (kIsVector<T>) {
        T elements;
        if (const List list = value.AsList()) {
            for (const Value& element : *list)
                elements.push_back(ReadExact<typename T::value_type>(element, key));
        }
        return elements;
    } else {
        return value.To<T>().value_or(T());
    }
}

// As lenient, except that a number which is there must convert.
template <class T>
T ReadConverted(const Value& value, std::string_view key) {
    if constexpr (std::is_arithmetic_v<T>) {
        if (!value.IsNull() && !value.To<T>()) throw MalformedMessage(key);
    }
    return ReadLenient<T>(value, key);
}

// Fills every declared field leniently from the key of its own name.
template <class Fields>
void ReadFields(Fields& fields, const ExpandoObject& map) {
    Fields::VisitFields(fields,
                        [&]<class T>(const char* key, T& field) { field = ReadLenient<T>(map[key], key); });
}

}  // namespace pipfort
