// zlib and gzip streams, packed and unpacked whole in memory. Unpacking is bounded, because a few kilobytes
// from the network can claim gigabytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "data/bytes.h"

namespace pipfort {

inline constexpr size_t kMaxInflatedSize = 16 * 1024 * 1024;

Bytes ZlibCompress(std::string_view content);
Bytes GzipCompress(std::string_view content);

// Nothing when the stream is damaged, is cut short or holds more than `maxSize` bytes.
std::optional<std::string> ZlibDecompress(ByteSpan stream, size_t maxSize = kMaxInflatedSize);
std::optional<std::string> GzipDecompress(ByteSpan stream, size_t maxSize = kMaxInflatedSize);

}  // namespace pipfort
