// A reply, push or table row that holds a value of a kind its reader cannot take. It passes up to the layer
// that delivered the message, and the message's callback or event does not run.
#pragma once

#include <string>
#include <string_view>

#include "data/data_error.h"

namespace pipfort {

class MalformedMessage : public DataError {
public:
    explicit MalformedMessage(std::string_view key)
        : DataError("a value of the wrong kind under \"" + std::string(key) + "\"") {}
};

}  // namespace pipfort
