// Fills records from JSON text and writes them back, by the names of their PIPFORT_FIELDS. Include it in
// source files only: it brings the whole JSON library with it.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/declared_fields.h"

namespace pipfort::json_mapper {

using Json = nlohmann::ordered_json;

struct Mismatch : std::runtime_error {
    Mismatch() : std::runtime_error("a JSON value does not fit its field") {}
};

// Specialise it for a type that is neither a scalar, a list nor a record.
template <class T>
struct Mapping {
    static Json Write(const T& record) {
        Json object = Json::object();
        VisitDeclaredFields(record, [&]<class Field>(const char* name, const Field& field) {
            object[name] = Mapping<Field>::Write(field);
        });
        return object;
    }
    // A key that is missing or null leaves its field alone.
    static void Read(const Json& object, T& record) {
        if (!object.is_object()) throw Mismatch();
        VisitDeclaredFields(record, [&]<class Field>(const char* name, Field& field) {
            const auto found = object.find(name);
            if (found != object.end() && !found->is_null()) Mapping<Field>::Read(*found, field);
        });
    }
};

template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Mapping<T> {
    static Json Write(const T& value) { return value; }
    static void Read(const Json& json, T& value) {
        if constexpr (std::same_as<T, std::string>) {
            if (json.is_structured()) throw Mismatch();
            // A number or a flag is taken as it is written.
            value = json.is_string() ? json.get<std::string>() : json.dump();
        } else if constexpr (std::same_as<T, bool>) {
            json.get_to(value);
        } else {
            const auto number = json.get<double>();
            const bool fits = number >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                              number <= static_cast<double>(std::numeric_limits<T>::max());
            if (!fits || (std::is_integral_v<T> && number != std::trunc(number))) throw Mismatch();
            value = static_cast<T>(number);
        }
    }
};

template <class T>
requires std::is_enum_v<T>
struct Mapping<T> {
    static Json Write(T value) { return static_cast<int>(value); }
    static void Read(const Json& json, T& value) {
        int number = 0;
        Mapping<int>::Read(json, number);
        value = static_cast<T>(number);
    }
};

template <class T>
struct Mapping<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? Mapping<T>::Write(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        if (!json.is_null()) Mapping<T>::Read(json, value.emplace());
    }
};

template <class T>
struct Mapping<std::vector<T>> {
    static Json Write(const std::vector<T>& list) {
        Json array = Json::array();
        for (const T& element : list) array.push_back(Mapping<T>::Write(element));
        return array;
    }
    static void Read(const Json& array, std::vector<T>& list) {
        if (!array.is_array()) throw Mismatch();
        list.clear();
        for (const Json& element : array) Mapping<T>::Read(element, list.emplace_back());
    }
};

template <class T>
std::string Write(const T& record) {
    return Mapping<T>::Write(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Nothing when the text is no JSON, or when a value does not fit its field.
template <class T>
std::optional<T> Read(std::string_view text) {
    // The text may be a peer's, and the library copies nested values by recursion.
    constexpr int kMaxDepth = 32;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        return depth <= kMaxDepth ? true : throw Mismatch();
    };
    try {
        T record{};
        Mapping<T>::Read(Json::parse(text, limitDepth), record);
        return record;
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const Mismatch&) {
        return std::nullopt;
    }
}

}  // namespace pipfort::json_mapper

// Defines what PIPFORT_JSON_RECORD has declared.
#define PIPFORT_DEFINE_JSON_RECORD(Name)                        \
    std::string Name::ToJson() const {                          \
        return json_mapper::Write(*this);                       \
    }                                                           \
    std::optional<Name> Name::FromJson(std::string_view text) { \
        return json_mapper::Read<Name>(text);                   \
    }
