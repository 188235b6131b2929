// Fills the match's records from server messages.
#pragma once

#include <optional>
#include <string>

#include "data/value.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace pipfort {

// Standard JSON. A record's own writer escapes quotes twice, which would show in players' names.
std::string ToPlainJson(const Record& message);

// Nothing, and a line in the log, when a value does not fit its field.
template <class Model>
std::optional<Model> ReadMessage(const Record& message) {
    std::optional<Model> model = Model::FromJson(ToPlainJson(message));
    if (!model) Log::Error("A message cannot be read as {}", TypeName(typeid(Model)));
    return model;
}

}  // namespace pipfort
