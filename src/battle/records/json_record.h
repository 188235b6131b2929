// Declares a record that travels as JSON text, each field under its own name. Its source file includes
// json_mapper.h and says PIPFORT_DEFINE_JSON_RECORD(Name). FromJson gives nothing for unreadable text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/declared_fields.h"

#define PIPFORT_JSON_RECORD(Name, ...) \
    PIPFORT_FIELDS(__VA_ARGS__)        \
    std::string ToJson() const;        \
    static std::optional<Name> FromJson(std::string_view text);
