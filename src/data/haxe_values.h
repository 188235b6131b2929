// The values of the Haxe format that are neither records nor lists. Reach them with Value::AsObject.
#pragma once

#include <map>
#include <string>

#include "data/value.h"

namespace pipfort {

template <typename Key>
struct HaxeMap : ValueObject {
    std::map<Key, Value> entries;
};

using HaxeStringMap = HaxeMap<std::string>;
using HaxeIntMap = HaxeMap<int>;

// A local date and time, as the sender's calendar showed it.
struct HaxeDate : ValueObject {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

}  // namespace pipfort
