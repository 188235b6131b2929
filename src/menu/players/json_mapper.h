// Reads the JSON texts that describe other players into structures with declared fields. For source files
// only: it brings the JSON library with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace pipfort {

namespace json_mapper {

using Json = nlohmann::ordered_json;

// Each is false when the value does not fit the field.
inline bool Read(const Json& value, int& field) {
    if (!value.is_number_integer()) return false;
    const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                 : std::in_range<int>(value.get<std::int64_t>());
    if (fits) field = value.get<int>();
    return fits;
}

inline bool Read(const Json& value, std::string& field) {
    field = value.is_string() ? value.get<std::string>() : value.dump();
    return true;
}

inline bool Read(const Json& value, std::optional<int>& field) {
    return Read(value, field.emplace());
}

inline bool Read(const Json& value, std::vector<int>& field) {
    if (!value.is_array()) return false;
    for (const Json& element : value) {
        if (!Read(element, field.emplace_back())) return false;
    }
    return true;
}

}  // namespace json_mapper

// Nothing unless the text is an object whose values fit. A missing key, or null, leaves its field empty.
template <class Model>
std::optional<Model> MapJson(std::string_view text) {
    const auto object = json_mapper::Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;

    Model model;
    bool fits = true;
    Model::VisitFields(model, [&](const char* key, auto& field) {
        const auto value = object.find(key);
        if (value != object.end() && !value->is_null()) fits = json_mapper::Read(*value, field) && fits;
    });
    return fits ? std::optional(std::move(model)) : std::nullopt;
}

}  // namespace pipfort
