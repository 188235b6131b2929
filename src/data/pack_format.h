// What the MessagePack reader and writer agree on: the lead bytes, and big-endian numbers.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "data/bytes.h"

namespace pipfort::msgpack {

enum Lead : uint8_t {
    // These three carry their size in their low bits.
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixStr = 0xA0,

    kNil = 0xC0,
    kFalse = 0xC2,
    kTrue = 0xC3,
    kBin8 = 0xC4,
    kBin16 = 0xC5,
    kBin32 = 0xC6,
    kFloat32 = 0xCA,
    kFloat64 = 0xCB,
    kUInt8 = 0xCC,
    kUInt16 = 0xCD,
    kUInt32 = 0xCE,
    kUInt64 = 0xCF,
    kInt8 = 0xD0,
    kInt16 = 0xD1,
    kInt32 = 0xD2,
    kInt64 = 0xD3,
    kStr8 = 0xD9,
    kStr16 = 0xDA,
    kStr32 = 0xDB,
    kArray16 = 0xDC,
    kArray32 = 0xDD,
    kMap16 = 0xDE,
    kMap32 = 0xDF,
};

// A number in this range is its own lead byte.
inline constexpr int kMinFixInt = -32;
inline constexpr int kMaxFixInt = 127;

template <typename T>
std::array<uint8_t, sizeof(T)> ToBigEndian(T number) {
    auto bytes = std::bit_cast<std::array<uint8_t, sizeof(T)>>(number);
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    return bytes;
}

template <typename T>
T FromBigEndian(std::span<const uint8_t, sizeof(T)> source) {
    std::array<uint8_t, sizeof(T)> bytes;
    std::ranges::copy(source, bytes.begin());
    if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(bytes);
    return std::bit_cast<T>(bytes);
}

}  // namespace pipfort::msgpack
