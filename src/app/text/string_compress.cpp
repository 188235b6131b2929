#include "app/text/string_compress.h"

#include <stdexcept>

#include "data/compression.h"

namespace pipfort {
namespace {

// The state of hundreds of mobs is some tens of kilobytes.
constexpr std::size_t kLongestText = 4 << 20;

}  // namespace

Bytes StringCompress::Zip(const std::string& str) {
    return GzipCompress(str);
}

std::string StringCompress::Unzip(const Bytes& bytes) {
    const auto text = GzipDecompress(bytes, kLongestText);
    if (!text) throw std::runtime_error("not a valid gzip stream");
    return RepairUtf8(*text);
}

}  // namespace pipfort
