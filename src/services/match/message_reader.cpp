/*
 * Turns a record into standard JSON text by walking its nested records and lists, so that
 * ReadMessage can hand it to a model's parser.
 */
#include "services/match/message_reader.h"

#include "api/json_mapper.h"
#include "data/expando_object.h"
#include "services/match/invite_model.h"

namespace pipfort {
namespace {

using json_mapper::Json;

Json ToJson(const Value& value) {
    if (const Record record = value.AsRecord()) {
        Json object = Json::object();
        for (const auto& [key, member] : *record) object[key] = ToJson(member);
        return object;
    }
    if (const List list = value.AsList()) {
        Json array = Json::array();
        for (const Value& element : *list) array.push_back(ToJson(element));
        return array;
    }
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* flag = value.If<bool>()) return *flag;
    // Integers pass through double too, so one beyond 2^53 may lose its last digits; a value with
    // no number form becomes null.
    const auto number = value.To<double>();
    return number ? Json(*number) : Json();
}

}  // namespace

std::string ToPlainJson(const Record& message) {
    // Bytes that are not valid UTF-8 are replaced, where the strict handler would throw.
    return ToJson(message).dump(-1, ' ', false, Json::error_handler_t::replace);
}

PIPFORT_DEFINE_JSON_RECORD(InviteModel)

}  // namespace pipfort
