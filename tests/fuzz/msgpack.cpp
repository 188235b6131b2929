// The MessagePack reader fails only with DataError, and what it reads can be written and read again.
#include <cstdlib>

#include "data/data_error.h"
#include "data/pack_value.h"

using namespace pipfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PackValue value;
    try {
        value = PackValue::ParseFromBytes({data, size});
    } catch (const DataError&) {
        return 0;
    }
    // By text, since binary values are equal only to themselves.
    if (PackValue::ParseFromBytes(value.EncodeToBytes()).ToString() != value.ToString()) std::abort();
    return 0;
}
