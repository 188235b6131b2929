// Between the game's records and the MessagePack maps of the service channel.
#pragma once

#include "data/pack_map.h"
#include "data/value.h"

namespace pipfort {

// Null values are logged and left out. A list keeps only its scalars, texts and typed records. Any other
// value without a MessagePack form is a DataError.
PackMap ConvertToPackMap(const ExpandoObject& record);

Record ConvertToExpandoObject(const PackMap& map);

}  // namespace pipfort
