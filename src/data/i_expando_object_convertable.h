// A typed server record that can turn itself into a dynamic one.
#pragma once

#include "data/value.h"

namespace pipfort {

class IExpandoObjectConvertable : public ValueObject {
public:
    // A new record with this object's fields under their own names.
    virtual Record ConvertToExpandoObject() const = 0;
};

}  // namespace pipfort
