// Decodes MessagePack, all but its extension families. A declared length is believed only as far as the bytes
// are really there.
#pragma once

#include <cstddef>

#include "data/bytes.h"
#include "data/pack_value.h"

namespace pipfort::msgpack {

class Reader {
public:
    // Reads one value and steps the stream past it. Throws DataError.
    static PackValue ParseFromStream(ByteSpan& stream);

private:
    explicit Reader(ByteSpan& stream) : _stream(stream) {}

    PackValue ReadValue(int depth);
    PackValue ReadString(size_t length);
    PackValue ReadBinary(size_t length);
    PackValue ReadArray(size_t count, int depth);
    PackValue ReadMap(size_t count, int depth);
    template <typename T>
    T ReadNumber();
    ByteSpan Read(size_t count);

    ByteSpan& _stream;
};

}  // namespace pipfort::msgpack
