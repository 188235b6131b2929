// Asking the processor for memory before it is read.
#pragma once

#include <cstdint>

namespace pipfort {

// Asks for the first two cache lines from `address` on, where most objects keep what is read first. Nothing
// is read, so any address will do, even one whose object has gone.
inline void ReadIn(const void* address) {
    constexpr std::uintptr_t kCacheLine = 64;
    if (!address) return;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    __builtin_prefetch(reinterpret_cast<const void*>(at));
    __builtin_prefetch(reinterpret_cast<const void*>(at + kCacheLine));
}

}  // namespace pipfort
