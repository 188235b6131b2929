// Small helpers that keep the codec tests' tables readable.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "data/data_error.h"
#include "data/expando_object.h"

namespace pipfort {

inline void PrintTo(const Value& value, std::ostream* out) {
    *out << ExpandoObject::ConvertToJSONString(value) << " (kind " << value.Held().index() << ")";
}

// The message of the DataError that `body` throws.
template <typename Body>
std::string FailureOf(Body body) {
    try {
        body();
    } catch (const DataError& error) {
        return error.what();
    }
    return "(succeeded)";
}

inline std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// Hex("CC 80")
inline Bytes Hex(const std::string& pairs) {
    Bytes bytes;
    for (size_t i = 0; i < pairs.size(); i += 3) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(pairs.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace pipfort
