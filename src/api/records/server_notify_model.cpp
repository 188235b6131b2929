/*
 * Turns a message into nested models by recursion: MapModel visits the declared fields, MapField
 * reads each by its type, and a list field calls MapModel again for its elements.
 */
#include "api/records/server_notify_model.h"

#include "api/field_reading.h"

namespace pipfort {
namespace {

template <class Model>
Model MapModel(const ExpandoObject& object);

template <class T>
T MapField(const Value& value, std::string_view key) {
    if constexpr (kIsVector<T>) {
        T models;
        if (const List list = ReadExact<List>(value, key)) {
            for (const Value& element : *list) {
                const Record object = ReadExact<Record>(element, key);
                // An element that reads as no record is skipped, so the vector can be shorter than
                // the list.
                if (object) models.push_back(MapModel<typename T::value_type>(*object));
            }
        }
        return models;
    } else {
        // Text is refused for numbers and flags before the conversion: "5" for an int field
        // throws.
        const bool isTextForNumber = std::is_arithmetic_v<T> && value.Is<std::string>();
        if (isTextForNumber || value.Is<List>() || value.Is<Record>()) throw MalformedMessage(key);
        return ReadConverted<T>(value, key);
    }
}

template <class Model>
Model MapModel(const ExpandoObject& object) {
    Model model;
    Model::VisitFields(model,
                       [&]<class T>(const char* key, T& field) { field = MapField<T>(object[key], key); });
    return model;
}

}  // namespace

ServerNotifyModel MapServerNotifyModel(const ExpandoObject& message) {
    return MapModel<ServerNotifyModel>(message);
}

}  // namespace pipfort
