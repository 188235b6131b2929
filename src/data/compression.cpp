/*
 * Packs and unpacks whole buffers with zlib, in either of two wrappers that differ only in the
 * format number handed down. Compress borrows a stream that its thread keeps and resets, and
 * finishes in a single call into a buffer of the largest size needed. Decompress sets up a stream
 * of its own for each call and grows the result chunk by chunk, so that it can stop at the limit.
 */
#include "data/compression.h"

#include <array>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

namespace pipfort {
namespace {

// zlib takes the choice of wrapper in the same argument as the window size.
constexpr int kZlibFormat = MAX_WBITS;
// For zlib, 16 on top of the window bits asks for the gzip wrapper.
constexpr int kGzipFormat = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kChunkSize = 16 * 1024;
constexpr size_t kMaxInputSize = std::numeric_limits<int>::max();

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Setting a stream up costs more than deflating a small record, and records go out several times a
// second, so each thread keeps a stream for each format and resets it for the next piece.
class Deflater {
public:
    explicit Deflater(int format) {
        if (deflateInit2(&_z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, format, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
            Z_OK) {
            throw std::bad_alloc();
        }
    }
    ~Deflater() { deflateEnd(&_z); }
    // The state inside zlib points back to its z_stream, so a copy would not work and would free
    // that state twice.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    z_stream& Reset() {
        deflateReset(&_z);
        return _z;
    }

private:
    // Zeroed, because zlib reads the allocator fields at setup and takes null as its default.
    z_stream _z{};
};

// The stream belongs to the calling thread and stays valid only until that thread asks for the
// same format again.
z_stream& ResetDeflater(int format) {
    if (format == kGzipFormat) {
        thread_local Deflater gzip(kGzipFormat);
        return gzip.Reset();
    }
    thread_local Deflater zlib(kZlibFormat);
    return zlib.Reset();
}

Bytes Compress(ByteSpan content, int format) {
    if (content.size() > kMaxInputSize) throw std::length_error("Too much to compress in one piece");
    z_stream& z = ResetDeflater(format);
    z.next_in = content.data();
    z.avail_in = static_cast<uInt>(content.size());

    // The bound holds for this stream's settings and for one finishing call, so anything but
    // Z_STREAM_END below is an error.
    Bytes stream(deflateBound(&z, content.size()));
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("Compression failed");
    stream.resize(z.total_out);
    return stream;
}

std::optional<std::string> Decompress(ByteSpan stream, int format, size_t maxSize) {
    if (stream.size() > kMaxInputSize) return std::nullopt;
    z_stream z{.next_in = stream.data(), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit2(&z, format) != Z_OK) throw std::bad_alloc();
    // Frees the stream on each way out, including the early returns and a failed allocation.
    const StreamGuard guard(&z, inflateEnd);

    std::string content;
    std::array<uint8_t, kChunkSize> chunk;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        z.next_out = chunk.data();
        z.avail_out = chunk.size();
        status = inflate(&z, Z_NO_FLUSH);
        // A stream that is cut short ends here too: with no input left and no progress, inflate
        // reports Z_BUF_ERROR. The size is checked before the chunk is added, so the content never
        // grows past maxSize.
        if ((status != Z_OK && status != Z_STREAM_END) || z.total_out > maxSize) return std::nullopt;
        content += AsText({chunk.data(), z.next_out});
    }
    return content;
}

}  // namespace

Bytes ZlibCompress(std::string_view content) {
    return Compress(AsBytes(content), kZlibFormat);
}

Bytes GzipCompress(std::string_view content) {
    return Compress(AsBytes(content), kGzipFormat);
}

std::optional<std::string> ZlibDecompress(ByteSpan stream, size_t maxSize) {
    return Decompress(stream, kZlibFormat, maxSize);
}

std::optional<std::string> GzipDecompress(ByteSpan stream, size_t maxSize) {
    return Decompress(stream, kGzipFormat, maxSize);
}

}  // namespace pipfort
