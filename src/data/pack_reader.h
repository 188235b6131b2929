// Decodes MessagePack, all but its extension families. A declared length is believed only as far as the bytes
// are really there, and one byte may stand for a value, so the reader counts the values it makes and gives up
// beyond a fixed number.
#pragma once

#include <cstddef>

#include "data/bytes.h"
#include "data/pack_value.h"

namespace pipfort::msgpack {

class Reader {
public:
    // Keys count too. An empty map costs some 300 to 400 bytes while it is read and made into a record, so
    // one decode stays well under 100 MB; a chat history of forty lines, the longest message that a server
    // sends, holds some 500.
    static constexpr size_t kMaxValues = 200'000;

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
    size_t _values = 0;
};

}  // namespace pipfort::msgpack
