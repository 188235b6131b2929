// The values of the Haxe format that are neither records nor lists. Reach them with Value::AsObject.
#pragma once

#include <map>
#include <string>

#include "data/value.h"
#include "engine/base/clock.h"

namespace pipfort {

template <typename Key>
struct HaxeMap : ValueObject {
    std::map<Key, Value> entries;
};

using HaxeStringMap = HaxeMap<std::string>;
using HaxeIntMap = HaxeMap<int>;

// A local date and time, as the sender's calendar showed it.
struct HaxeDate : ValueObject {
    CalendarTime time{};
};

}  // namespace pipfort
