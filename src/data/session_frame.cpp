/*
 * Packs a record as serialized text behind a flag byte and unpacks it again, with a null record
 * standing for a frame that cannot be used.
 */
#include "data/session_frame.h"

#include <algorithm>

#include "data/compression.h"
#include "data/data_error.h"
#include "data/haxe_serializer.h"
#include "data/haxe_unserializer.h"

namespace pipfort {
namespace {

constexpr uint8_t kPlainFlag = 0;
constexpr uint8_t kCompressedFlag = 1;

Bytes Framed(uint8_t flag, ByteSpan payload) {
    // Fills the whole frame with the flag; the payload then overwrites all but the first byte.
    Bytes frame(1 + payload.size(), flag);
    std::ranges::copy(payload, frame.begin() + 1);
    return frame;
}

Record DecodeText(std::string_view text) {
    try {
        return HaxeUnserializer::Run(text).AsRecord();
    } catch (const DataError&) {
        // Only DataError means a bad text; other exceptions pass through.
        return nullptr;
    }
}

}  // namespace

Bytes EncodeSessionFrame(const Record& record, size_t compressFrom) {
    const std::string text = HaxeSerializer::Run(record);
    // The size before compression decides: by default 511 bytes go plain and 512 compressed.
    if (text.size() < compressFrom) return Framed(kPlainFlag, AsBytes(text));
    return Framed(kCompressedFlag, ZlibCompress(text));
}

Record DecodeSessionFrame(ByteSpan frame) {
    if (frame.empty()) return nullptr;
    const ByteSpan payload = frame.subspan(1);
    // Any flag other than 1 is read as plain text.
    if (frame.front() != kCompressedFlag) return DecodeText(AsText(payload));
    const std::optional<std::string> text = ZlibDecompress(payload);
    return text ? DecodeText(*text) : nullptr;
}

}  // namespace pipfort
