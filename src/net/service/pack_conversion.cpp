/*
 * Translates records to MessagePack maps for sending and maps back to records on arrival,
 * recursing through nested maps. Lists are stricter than fields on the way out: an element that
 * cannot be encoded is skipped, while such a field makes the conversion throw.
 */
#include "net/service/pack_conversion.h"

#include "data/data_error.h"
#include "data/expando_object.h"
#include "data/i_expando_object_convertable.h"
#include "data/pack_array.h"
#include "net/net_log.h"

namespace pipfort {
namespace {

// Skipped elements leave no gap, so positions can shift: if the second of three elements has no
// MessagePack form, the third arrives as the second.
PackArray ConvertList(const std::vector<Value>& list) {
    PackArray array;
    for (const Value& element : list) {
        if (const auto typed = element.AsObject<IExpandoObjectConvertable>()) {
            // Outside the try block, so a DataError from a field inside a typed record ends the
            // whole conversion instead of dropping the element.
            array.Add(ConvertToPackMap(*typed->ConvertToExpandoObject()));
            continue;
        }
        try {
            array.Add(PackValue::From(element));
        } catch (const DataError&) {
            // An element without a MessagePack form is left out.
        }
    }
    return array;
}

PackValue ConvertField(const Value& value) {
    // A value that is already a PackValue is passed on as it is, before any other form is tried.
    if (const auto node = value.AsObject<PackValue>()) return *node;
    if (const Record record = value.AsRecord()) return ConvertToPackMap(*record);
    if (const List list = value.AsList()) return ConvertList(*list);
    // The server takes bytes as a list of numbers.
    if (const auto* bytes = value.If<SharedBytes>()) return ConvertList({(*bytes)->begin(), (*bytes)->end()});
    return PackValue::From(value);
}

// Arrays are not unfolded here, so one directly inside another array takes the form that Value()
// gives it.
Value RecordOrPlainValue(const PackValue& value) {
    return value.ValueType() == PackType::Map ? Value(ConvertToExpandoObject(value.AsMap())) : value.Value();
}

}  // namespace

PackMap ConvertToPackMap(const ExpandoObject& record) {
    PackMap map;
    for (const auto& [key, value] : record) {
        if (value.IsNull()) {
            NetLog::Error(
                "[ParloServiceClient] Value is null. Key = '{}'. Null values are not supported. The "
                "parameter won't "
                "be added to the message.",
                key);
        } else {
            map.Add(key, ConvertField(value));
        }
    }
    return map;
}

Record ConvertToExpandoObject(const PackMap& map) {
    Record record = MakeRecord();
    for (const auto& [key, value] : map) {
        if (value.ValueType() != PackType::Array) {
            record->Set(key.ToString(), RecordOrPlainValue(value));
            continue;
        }
        const List list = MakeList();
        for (const PackValue& element : value.AsArray()) list->push_back(RecordOrPlainValue(element));
        record->Set(key.ToString(), list);
    }
    return record;
}

}  // namespace pipfort
