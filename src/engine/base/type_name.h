// Readable names of C++ types, for log lines and error messages.
#pragma once

#include <string>
#include <typeindex>

namespace pipfort {

// Without the project's namespace: "MobService".
std::string TypeName(std::type_index type);

}  // namespace pipfort
