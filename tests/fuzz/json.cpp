// The JSON reader fails only with its own error, and the lenient mode reads whatever the strict one does
// alike.
#include <cstdlib>

#include "data/data_error.h"
#include "data/json_decoder.h"

using namespace pipfort;

namespace {

std::optional<std::string> Read(std::string_view text, bool strict) {
    try {
        return JSONDecoder(text, strict).getValue().ToString();
    } catch (const JSONParseError&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto strict = Read(AsText({data, size}), true);
    const auto lenient = Read(AsText({data, size}), false);
    if (strict && strict != lenient) std::abort();
    return 0;
}
