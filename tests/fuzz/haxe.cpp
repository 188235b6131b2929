// The Haxe reader fails only with DataError, and reads back whatever the writer makes of its result.
#include <cstdlib>

#include "data/data_error.h"
#include "data/haxe_serializer.h"
#include "data/haxe_unserializer.h"

using namespace pipfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string written;
    try {
        written = HaxeSerializer::Run(HaxeUnserializer::Run(AsText({data, size})));
    } catch (const DataError&) {
        return 0;
    }
    // The blank ends a bare number, which would otherwise count as cut short.
    if (HaxeSerializer::Run(HaxeUnserializer::Run(written + ' ')) != written) std::abort();
    return 0;
}
