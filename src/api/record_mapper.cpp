/*
 * Sorts values into numbers, JSON nulls and the rest, so that the Mapping templates can tell a
 * field to leave alone from a mismatch.
 */
#include "api/record_mapper.h"

#include "api/json_mapper.h"

namespace pipfort::record_mapper {

std::optional<double> NumberOf(const Value& value) {
    if (value.AsRecord() || value.AsList() || value.Is<std::string>() || value.Is<bool>())
        return std::nullopt;
    return value.To<double>();
}

// Texts, flags and containers are neither null nor numbers.
bool IsNullAsJson(const Value& value) {
    return !value.AsRecord() && !value.AsList() && !value.Is<std::string>() && !value.Is<bool>() &&
           !NumberOf(value);
}

std::string NumberText(double number) {
    return json_mapper::Json(number).dump();
}

}  // namespace pipfort::record_mapper
