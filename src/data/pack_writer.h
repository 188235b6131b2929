// Encodes MessagePack. The choice of family for each value is fixed, because the server sees these very
// bytes.
#pragma once

#include <cstdint>
#include <string_view>

#include "data/bytes.h"
#include "data/pack_value.h"

namespace pipfort::msgpack {

// Each operation appends to the stream.
class Writer {
public:
    static void EncodeToStream(Bytes& stream, const PackValue& value);

    static void WriteNull(Bytes& stream);
    static void WriteBoolean(Bytes& stream, bool flag);
    // The smallest family that holds the number, the unsigned ones up to 32 bits included.
    static void WriteInteger(Bytes& stream, int64_t number);
    // Always nine bytes.
    static void WriteInteger(Bytes& stream, uint64_t number);
    static void WriteSingle(Bytes& stream, float number);
    static void WriteDouble(Bytes& stream, double number);
    static void WriteString(Bytes& stream, std::string_view text);
    static void WriteBinary(Bytes& stream, ByteSpan bytes);
    static void WirteArray(Bytes& stream, const PackArray& array);
    static void WriteMap(Bytes& stream, const PackMap& map);
};

}  // namespace pipfort::msgpack
