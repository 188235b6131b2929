/*
 * Demangles a type's name through the C++ ABI and cuts out the project's and anonymous namespaces;
 * a name that fails to demangle is used raw.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/text.h"

namespace pipfort {

std::string TypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "pipfort::", ""),
                      "(anonymous namespace)::", "");
}

}  // namespace pipfort
