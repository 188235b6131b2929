// The frames that the auth, game and room servers send: a flag byte, then one record as Haxe text, which is a
// zlib stream when the flag is 1. Requests travel the other way as bare HaxeSerializer text.
#pragma once

#include <cstddef>

#include "data/bytes.h"
#include "data/value.h"

namespace pipfort {

// Below this, compression saves too little to pay for itself.
inline constexpr size_t kCompressFramesFrom = 512;

// Compresses a text of at least `compressFrom` bytes.
Bytes EncodeSessionFrame(const Record& record, size_t compressFrom = kCompressFramesFrom);

// A null pointer for a frame to drop: one that is empty, does not inflate, is too large, does not decode or
// holds anything but a record.
Record DecodeSessionFrame(ByteSpan frame);

}  // namespace pipfort
