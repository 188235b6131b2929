// The JSON writer of ExpandoObject.
#include <utility>

#include "data/expando_object.h"
#include "data/overloaded.h"

namespace pipfort {
namespace {

// Quotes are escaped twice over: the readers of stored profiles strip one level before they parse.
void WriteText(std::string_view text, std::string& output) {
    output += '"';
    for (const char c : ExpandoObject::EscapeCommas(text)) {
        if (c == '\\' || c == '"') output += '\\';
        output += c;
    }
    output += '"';
}

void WriteLowerCase(std::string_view text, std::string& output) {
    for (const char c : text) output += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

void WriteRecord(const ExpandoObject& record, std::string& output) {
    output += '{';
    const char* separator = "";
    for (const auto& [key, value] : record) {
        output.append(std::exchange(separator, ",")).append("\"");
        output.append(key == "params" ? "param" : key).append("\":");
        ExpandoObject::ConvertToJSONString(value, output);
    }
    output += '}';
}

template <typename Range>
void WriteArray(const Range& elements, std::string& output) {
    output += '[';
    const char* separator = "";
    for (const auto& element : elements) {
        output += std::exchange(separator, ",");
        ExpandoObject::ConvertToJSONString(element, output);
    }
    output += ']';
}

}  // namespace

std::string ExpandoObject::ToJSONString() const {
    std::string output;
    WriteRecord(*this, output);
    return output;
}

std::string ExpandoObject::ConvertToJSONString(const Value& value) {
    std::string output;
    ConvertToJSONString(value, output);
    return output;
}

void ExpandoObject::ConvertToJSONString(const Value& value, std::string& output) {
    std::visit(Overloaded{
                   [&](std::nullptr_t) { output += "null"; },
                   [&](const std::shared_ptr<ValueObject>&) { output += "null"; },
                   [&](const Record& record) { WriteRecord(*record, output); },
                   [&](const List& list) { WriteArray(*list, output); },
                   [&](const SharedBytes& bytes) { WriteArray(*bytes, output); },
                   [&](const std::string& text) { WriteText(text, output); },
                   [&](char16_t) { WriteText(value.ToString(), output); },
                   [&](auto /*number or boolean*/) { WriteLowerCase(value.ToString(), output); },
               },
               value.Held());
}

std::string ExpandoObject::EscapeCommas(std::string_view input) {
    std::string escaped;
    escaped.reserve(input.size());
    for (const char c : input) {
        if (c == '"') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace pipfort
