// The frame reader never throws, and a record that it delivers can be walked to its end, as the log does.
#include "data/expando_object.h"
#include "data/session_frame.h"

using namespace pipfort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const Record record = DecodeSessionFrame({data, size})) {
        record->ToJSONString();
        record->Dispose();
    }
    return 0;
}
