// Fills the records of PIPFORT_FIELDS straight from a message's map, by the rules by which json_mapper fills
// them from the message's text: a key that is missing or null leaves its field alone, a text field takes a
// number or a flag as JSON would write it, and any other value of the wrong kind fails the whole read.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "api/declared_fields.h"
#include "data/expando_object.h"

namespace pipfort::record_mapper {

struct Mismatch {};

// The number that JSON would make of the value: nothing for texts, flags, containers and what is no number.
std::optional<double> NumberOf(const Value& value);
// What JSON would write as null.
bool IsNullAsJson(const Value& value);
// As JSON writes the number: 5 is "5.0".
std::string NumberText(double number);

// Specialised like json_mapper::Mapping.
template <class T>
struct Mapping {
    static void Read(const Value& value, T& record) {
        const Record map = value.AsRecord();
        if (!map) throw Mismatch();
        VisitDeclaredFields(record, [&]<class Field>(const char* name, Field& field) {
            const Value* found = map->Find(name);
            if (found && !IsNullAsJson(*found)) Mapping<Field>::Read(*found, field);
        });
    }
};

template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Mapping<T> {
    static void Read(const Value& value, T& field) {
        if constexpr (std::same_as<T, std::string>) {
            if (value.AsRecord() || value.AsList()) throw Mismatch();
            if (const auto* text = value.If<std::string>()) {
                field = *text;
            } else if (const auto* flag = value.If<bool>()) {
                field = *flag ? "true" : "false";
            } else {
                const std::optional<double> number = NumberOf(value);
                field = number ? NumberText(*number) : "null";
            }
        } else if constexpr (std::same_as<T, bool>) {
            const auto* flag = value.If<bool>();
            if (!flag) throw Mismatch();
            field = *flag;
        } else {
            const std::optional<double> number = NumberOf(value);
            if (!number) throw Mismatch();
            const bool fits = *number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                              *number <= static_cast<double>(std::numeric_limits<T>::max());
            if (!fits || (std::is_integral_v<T> && *number != std::trunc(*number))) throw Mismatch();
            field = static_cast<T>(*number);
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct Mapping<T> {
    static void Read(const Value& value, T& field) {
        int number = 0;
        Mapping<int>::Read(value, number);
        field = static_cast<T>(number);
    }
};

template <class T>
struct Mapping<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& field) {
        if (!IsNullAsJson(value)) Mapping<T>::Read(value, field.emplace());
    }
};

template <class T>
struct Mapping<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& list) {
        const List elements = value.AsList();
        if (!elements) throw Mismatch();
        list.clear();
        for (const Value& element : *elements) Mapping<T>::Read(element, list.emplace_back());
    }
};

// Nothing when a value does not fit its field.
template <class T>
std::optional<T> Read(const Record& message) {
    try {
        T record{};
        Mapping<T>::Read(message, record);
        return record;
    } catch (const Mismatch&) {
        return std::nullopt;
    }
}

}  // namespace pipfort::record_mapper
