// The relay's decoder survives any frame, and what it reads has one stable byte form.
#include <cstdlib>

#include "relay/wire.h"

using namespace pipfort::relay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto message = wire::Decode({data, size});
    if (!message) return 0;
    // By bytes, since a NaN does not equal itself.
    const Bytes written = wire::Encode(*message);
    const auto again = wire::Decode(written);
    if (!again || wire::Encode(*again) != written) std::abort();
    return 0;
}
